/*
 * Moves the selected node to the pointer every frame and turns the colliders found there into
 * enter, over, exit and drop messages. One selection is shared through an engine service, so a new
 * press first cancels the drag before it. A drag ends in Release, which offers the drop to the
 * targets, or in CancelDrag, which sends exits and raises the cancel signal.
 */
#include "factory/merge/board/ItemDragAndDrop.h"

#include "core/Util.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "ui/framework/SortingOrder.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(ItemDragAndDrop);

namespace {
constexpr std::string_view kTargetLayer = "Merge";
constexpr int kCarriedOrder = SortingOrder::kStageUI + 1;
constexpr float kLiftedScale = 1.2f;
constexpr float kLiftSeconds = 0.15f;

struct Drag {
    Ref<ItemDragAndDrop> selected;
};

Ref<ItemDragAndDrop>& Selection() {
    return Engine::Current().Service<Drag>().selected;
}

std::vector<Ref<Node>> TargetsUnderPointer() {
    std::vector<Ref<Node>> hits;
    for (Collider* hit : Physics::OverlapPoint(Input::PointerWorld(), kTargetLayer)) hits.emplace_back(hit->GetNode());
    return hits;
}

void Send(Node* hit, void (IDragTarget::*message)()) {
    if (auto* target = hit ? hit->GetComponent<IDragTarget>() : nullptr) (target->*message)();
}

void Lift(Node* picture, bool isLifted) {
    // An empty order gives up the override, so the picture sorts as it did before it was lifted.
    picture->SetSortingOrder(isLifted ? std::optional(kCarriedOrder) : std::nullopt);
    Tweens::Kill(picture);
    Tweens::Scale(picture, isLifted ? kLiftedScale : 1, kLiftSeconds).SetEase(Ease::OutBack);
}
}  // namespace

Node* ItemDragAndDrop::Selected() {
    return Selection() ? Selection()->GetNode() : nullptr;
}

void ItemDragAndDrop::ClearSelection() {
    // The selection is emptied without telling any target, and a second call finds nothing to
    // lower.
    if (ItemDragAndDrop* carried = std::exchange(Selection(), nullptr)) Lift(carried->Lifted, false);
}

void ItemDragAndDrop::CancelDrag() {
    ItemDragAndDrop* carried = Selection();
    if (!carried) return;
    ClearSelection();
    // An empty hit list makes every target entered so far receive OnDragExit. The selection is
    // already cleared, so those handlers see no carried node.
    carried->OnDragHitProcess({});
    carried->onCancel();
}

void ItemDragAndDrop::Bind(Binder& bind) {
    bind.Field("Lifted", Lifted);
    bind.Event("cancel", onCancel);
}

void ItemDragAndDrop::OnDisable() {
    if (Selection() == this) CancelDrag();
}

void ItemDragAndDrop::Update() {
    if (IsForceSelected && Input::PointerWentDown() && GetNode()->WorldRect().Contains(Input::PointerWorld())) Select();
    if (Selection() != this) return;
    // A drop could open a popup of its own, which would sweep this one away with whatever it has yet to pay.
    if (!UIPopupManager::Instance()->IsEmptyPopup()) return CancelDrag();

    GetNode()->SetPosition(Input::PointerWorld());
    if (!Input::IsPointerHeld()) return Release();
    OnDragHitProcess(TargetsUnderPointer());
}

void ItemDragAndDrop::Select() {
    CancelDrag();
    Selection() = this;
    HitList.clear();
    // A slide still under way would pull the node away from the pointer.
    Tweens::Kill(GetNode());
    Lift(Lifted, true);
}

void ItemDragAndDrop::OnDragHitProcess(const std::vector<Ref<Node>>& hits) {
    // With A and B hit before and B and C now, B gets OnDragOver, C gets OnDragEnter and A gets
    // OnDragExit.
    const std::vector<Ref<Node>> before = std::exchange(HitList, hits);
    for (Node* hit : hits) Send(hit, Util::Find(hit, before) ? &IDragTarget::OnDragOver : &IDragTarget::OnDragEnter);
    for (Node* left : before) {
        if (!Util::Find(left, hits)) Send(left, &IDragTarget::OnDragExit);
    }
}

void ItemDragAndDrop::Release() {
    // Forgetting the hits first keeps a release from sending exits.
    HitList.clear();
    for (Node* hit : TargetsUnderPointer()) Send(hit, &IDragTarget::OnToDrop);
    // Lowers the node if no target took it; otherwise the selection is already empty and this does
    // nothing.
    ClearSelection();
}

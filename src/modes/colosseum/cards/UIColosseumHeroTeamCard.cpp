/*
 * Lets a hero card be dragged onto another to swap what the two show. The node is lifted into the
 * drag layer, follows the pointer and goes home at the end of the drag; the cards themselves never
 * trade places, only their factory lines do.
 */
#include "modes/colosseum/cards/UIColosseumHeroTeamCard.h"

#include "TableKeys/Sound.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/scene/Binder.h"
#include "flow/SoundManager.h"

REGISTER_COMPONENT(UIColosseumHeroTeamCard);

void UIColosseumHeroTeamCard::Bind(Binder& bind) {
    UIColosseumHeroCard::Bind(bind);
    bind.Field("DragParent", DragParent);
}

void UIColosseumHeroTeamCard::Awake() {
    // Home is noted once, before a drag has moved the node.
    OriginPos = GetNode()->AnchoredPosition();
    Parent = GetNode()->Parent();
}

void UIColosseumHeroTeamCard::OnBeginDrag(const PointerEvent&) {
    GetNode()->SetParent(DragParent.Get(), Keep::WorldPose);
}

void UIColosseumHeroTeamCard::OnDrag(const PointerEvent& event) {
    GetNode()->SetPosition(event.world);
}

// Each card takes the player's line of the other's class; a card dropped on itself swaps with itself, and still
// gleams and sounds.
void UIColosseumHeroTeamCard::OnDrop(const PointerEvent&, Node* dragged) {
    auto* other = dragged ? dragged->GetComponentInParent<UIColosseumHeroTeamCard>() : nullptr;
    if (!other) return;
    GameData& game = DataManager::GameData();
    // Both classes are read before either card changes, since SetFactoryData replaces the line
    // they are read from. Read later, `mine` would already be the other's class and both cards
    // would show the same hero.
    const eClassType mine = GetClassType();
    const eClassType theirs = other->GetClassType();
    SetFactoryData(game.GetFactoryLineData(theirs));
    OnEnter(false);
    other->SetFactoryData(game.GetFactoryLineData(mine));
    other->OnEnter(false);
    PlayGleam();
    other->PlayGleam();
    SoundManager::OnPlay(TableKeys::Sound_SFXPvPHeroChange1);
}

void UIColosseumHeroTeamCard::OnEndDrag(const PointerEvent&) {
    ReturnHome();
}

void UIColosseumHeroTeamCard::OnLeave() {
    ReturnHome();
}

void UIColosseumHeroTeamCard::ReturnHome() {
    if (!Parent) return;
    // The parent goes back first, because an anchored position is measured against the current
    // parent.
    GetNode()->SetParent(Parent.Get());
    GetNode()->SetAnchoredPosition(OriginPos);
}

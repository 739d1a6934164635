/*
 * Shows one drawn item, deals its card in and, if it is a duplicate, turns it into coins.
 * Initialize comes first, then OnEnter decides whether the item is new, and ShowEffect plays the
 * entrance. ShowCoinEffect comes last and relies on the card and coin that OnEnter prepared in the
 * shared CardMelt.
 */
#include "progression/items/reveals/UIItemDrawCardElem.h"

#include "data/state/item/ItemData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "progression/items/UIItemCard.h"
#include "progression/items/UIItemCoins.h"
#include "progression/items/reveals/DrawSound.h"
#include "ui/framework/widgets/UICoin.h"

REGISTER_COMPONENT(UIItemDrawCardElem);

namespace {
constexpr float kCardScale = 0.75f;
constexpr float kCoinScale = 0.5f;
constexpr float kCoinPunch = 0.25f;
constexpr int kMaxEvenCoins = 10;
constexpr Vec2 kDealtFrom{0, -3};
constexpr float kDealSeconds = 0.5f;
}  // namespace

void UIItemDrawCardElem::Initialize() {
    // The coin routine reads newItemData after a wait, so it is stopped before the item is
    // dropped.
    KillRoutines();
    newItemData = nullptr;
}

void UIItemDrawCardElem::OnEnter(const ItemData& owned, std::shared_ptr<ItemData> drawn,
                                 std::span<const std::shared_ptr<ItemData>> earlier) {
    newItemData = std::move(drawn);
    // For an owned grade of 2 and draws of the same key at grades 4, 3 and 5, the first and third
    // are new. The second beats the owned item but not the earlier 4.
    isNew = owned.gradeLevel < newItemData->gradeLevel && std::ranges::none_of(earlier, [this](const auto& other) {
                return other->Key == newItemData->Key && other->gradeLevel >= newItemData->gradeLevel;
            });
    goNew->SetActive(isNew);

    UIItemCard& card = *melt.ItemCard;
    card.SetActive(true);
    card.OnEnter(newItemData);
    card.SetAuraActive(true);
    card.SetExpSlider(false);
    card.NoticeIcon->OnRenewal(false);
    // Undoes the shrinking of an earlier melt; Reset below does the same for the coin.
    card.GetNode()->SetLocalScale(kCardScale);
    melt.Reset(kCoinScale);
}

void UIItemDrawCardElem::SetShown(bool shown) {
    offset->SetActive(shown);
}

void UIItemDrawCardElem::SetWorldPosition(Vec2 position) {
    offset->SetPosition(position);
}

void UIItemDrawCardElem::MoveLocalPosition() {
    Tweens::LocalMove(offset, {}, kDealSeconds).SetEase(Ease::OutQuint);
}

void UIItemDrawCardElem::ShowEffect() {
    // A card left without an item after Initialize stays hidden.
    if (!newItemData) return;
    SetShown(true);
    // The offset starts 3 below the parent's position and glides to the card's own place, so cards
    // under one parent fan out from one point.
    SetWorldPosition(GetNode()->Parent()->Position() + kDealtFrom);
    MoveLocalPosition();
    AnimatorOpen->Play("Show");
    melt.ItemCard->PlayGradeEffect();
    SoundManager::OnPlay(DrawSound(isNew, newItemData->gradeLevel));
}

void UIItemDrawCardElem::ShowCoinEffect(UICoin* counter) {
    goNew->SetActive(false);
    Rerun(TurnIntoCoins(counter), "CoinEffect");
}

void UIItemDrawCardElem::Bind(Binder& bind) {
    bind.Field("AnimatorOpen", AnimatorOpen);
    bind.Field("offset", offset);
    bind.Field("goNew", goNew);
    bind.Field("ItemCard", melt.ItemCard);
    bind.Field("ImageCoin", melt.ImageCoin);
    bind.Field("TextCoin", melt.TextCoin);
}

// The whole draw has been applied by now, so the first coin to land shows the final count.
Routine UIItemDrawCardElem::TurnIntoCoins(Ref<UICoin> counter) {
    co_await melt.Melt(kCoinPunch);
    const std::function<void(int)> showStock = [counter, type = newItemData->itemType](int) {
        counter->SetCoin(std::to_string(UIItemCoins::Stock(type)));
    };
    co_await melt.Pay(counter, kMaxEvenCoins, showStock);
    melt.TextCoin->SetActive(false);
}

/*
 * Supplies the stages that the item reveals string together: Present locks the popup and resets
 * the stage, CountStats plays the figures, AwaitTouch holds the result, and DropIntoWallet takes
 * the card away. The waits look at row states and flags each frame, and the button actions answer
 * them by setting those flags. Present has to run first, as it clears what an earlier show left
 * behind.
 */
#include "progression/items/reveals/UIItemRevealPopup.h"

#include "TableKeys/Sound.h"
#include "data/state/item/ItemData.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "flow/SoundManager.h"
#include "progression/items/UIItemCard.h"
#include "progression/items/reveals/UIItemInfoItem.h"
#include "progression/items/reveals/UIItemWallet.h"
#include "ui/framework/effects/Luminescence.h"

namespace {
constexpr float kPauseBeforeTouch = 0.5f;
constexpr float kDropSeconds = 1;
constexpr float kDropSoundDelay = 0.35f;

struct Change {
    eAbilityType type;
    bool isPercent;
    std::string_view format;
    float start;
    float gain;
};

// Cuts start and gain to whole numbers separately. With factor 100, rates of 1.206 and 1.259 start
// the row at 120 with a gain of 5, so it counts to 125.
Change WholeChange(eAbilityType type, bool isPercent, float before, float after, float factor = 1) {
    return {type, isPercent, "N0", std::trunc(before * factor), std::trunc((after - before) * factor)};
}

std::vector<Change> ChangesOf(const ItemData& before, const ItemData& after, bool withSecond) {
    const AbilityDataItem old = ItemDataExtensions::GetAbilityItem(before);
    const AbilityDataItem now = ItemDataExtensions::GetAbilityItem(after);
    const bool isWeapon = after.itemType == eItemType::Weapon;
    std::vector<Change> changes{isWeapon ? WholeChange(eAbilityType::atk, true, old.atkRate, now.atkRate, 100)
                                         : WholeChange(eAbilityType::hp, true, old.hpRate, now.hpRate, 100)};
    if (withSecond) {
        changes.push_back(isWeapon ? WholeChange(eAbilityType::critical, true, old.criPer, now.criPer)
                                   : WholeChange(eAbilityType::def, false, old.def, now.def));
    }
    const float power = ItemDataExtensions::GetFactoryPower(before);
    // Factory power keeps its fraction, since its row shows one decimal.
    changes.push_back(
        {eAbilityType::factoryPower, true, "F1", power, ItemDataExtensions::GetFactoryPower(after) - power});
    return changes;
}
}  // namespace

// Another popup can clear this one away in mid-show.
void UIItemRevealPopup::OnLeave() {
    UIBasePopup::OnLeave();
    // The drop is a tween on the card's node, apart from the routine that started it, so it needs
    // its own kill. Left alone, it could keep moving a card that Present has put back.
    KillRoutines();
    Tweens::Kill(ItemCard->GetNode());
}

void UIItemRevealPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("ItemCard", ItemCard);
    bind.Field("ItemCard", luminescence);
    bind.Field("itemInfos", itemInfos);
    bind.Field("wallet", wallet);
    bind.Field("GoFanfare", GoFanfare);
    // A layout may leave these two out, and Present tests for them. A reveal that calls AwaitTouch
    // needs both.
    bind.Optional("skipButton", skipButton);
    bind.Optional("touchHint", touchHint);
    bind.Value("cardStartY", cardStartY);
    bind.Value("cardEndY", cardEndY);
    bind.Action("OnSkip", &UIItemRevealPopup::OnSkip);
    bind.Action("PlayTouchClose", &UIItemRevealPopup::PlayTouchClose);
    // Taken before a show can punch the card, so that Present can restore it.
    cardScale = ItemCard->GetNode()->LocalScale();
}

void UIItemRevealPopup::Present(std::shared_ptr<ItemData> item) {
    SetCloseLock(true);
    wallet->SetWallet(item->itemType);
    ItemCard->SetActive(true);
    ItemCard->GetNode()->SetLocalPosition({0, cardStartY});
    ItemCard->GetNode()->SetLocalScale(cardScale);
    ItemCard->OnEnter(std::move(item));
    ItemCard->SetAuraActive(true);
    luminescence->SetMaterialProgress(0);
    HideRows();
    GoFanfare->SetActive(false);
    isSkip = false;
    if (skipButton) skipButton->SetActive(true);
    if (touchHint) touchHint->SetActive(false);
}

Routine UIItemRevealPopup::CountStats(std::shared_ptr<const ItemData> before, std::shared_ptr<const ItemData> after,
                                      bool withSecond) {
    const std::vector<Change> changes = ChangesOf(*before, *after, withSecond);
    for (std::size_t i = 0; i < std::min(changes.size(), itemInfos.size()); ++i) {
        const Change& change = changes[i];
        itemInfos[i]->SetInfo(change.type, change.isPercent, change.format)->Dramatic(change.start, change.gain);
        // Rows play one at a time. After a skip this wait returns at once, so the rows that are
        // left start together, and each still counts to its end in its own routine.
        co_await AwaitRow(itemInfos[i], true);
    }
}

Routine UIItemRevealPopup::AwaitRow(const UIItemInfoItem* row, bool isSkippable) {
    while (row->IsPlaying() && !(isSkippable && isSkip)) co_await NextFrame();
}

Routine UIItemRevealPopup::AwaitTouch() {
    skipButton->SetActive(false);
    co_await Seconds(kPauseBeforeTouch);
    touchHint->SetActive(true);
    // Cleared after the pause, so a touch made during that half second doesn't end the wait.
    wasTouched = false;
    while (!wasTouched) co_await NextFrame();
    touchHint->SetActive(false);
}

Routine UIItemRevealPopup::DropIntoWallet() {
    HideRows();
    co_await wallet->ShowWallet();
    // The delay of 0.35 s puts the sound inside the 1 s drop that starts now.
    SoundManager::OnPlay(TableKeys::Sound_SFXMerge13, kDropSoundDelay);
    Tweens::LocalMoveY(ItemCard->GetNode(), cardEndY, kDropSeconds).SetEase(Ease::InOutBack);
    co_await Seconds(kDropSeconds);
}

void UIItemRevealPopup::HideRows() {
    // This also stops counts that a skip left running.
    for (UIItemInfoItem* row : itemInfos) row->SetActivate(false);
}

void UIItemRevealPopup::UnlockAndClose() {
    SetCloseLock(false);
    ClosePopup();
}

void UIItemRevealPopup::OnSkip() {
    isSkip = true;
    skipButton->SetActive(false);
}

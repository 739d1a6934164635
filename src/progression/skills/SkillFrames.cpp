/*
 * Fills the skill screen from the player's skills and slots, and sends changes back through the
 * user extensions. The equip methods touch no widget themselves: they change the data and then ask
 * GameStateManager to renew the skill stage. The card list is rebuilt on entry from two sources,
 * first the owned skills that have a table row, then the rows the player lacks. The flight borrows
 * the frame of the target slot's card, which is hidden at take-off and shown again on landing or
 * when a new flight cuts in.
 */
#include "progression/skills/SkillFrames.h"

#include "core/Util.h"
#include "core/pools/SpawnManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollArea.h"
#include "flow/states/GameStateManager.h"
#include "progression/skills/UISkillCard.h"
#include "progression/skills/UISkillSlot.h"
#include "tutorial/TutorialFocusObject.h"

#include "TableKeys/Define.h"

REGISTER_COMPONENT(UIStageStateSkillSlotFrame);
REGISTER_COMPONENT(UIStageStateSkillCardFrame);
REGISTER_COMPONENT(UIStageStateSkillCardFrameSelected);
REGISTER_COMPONENT(UIStageStateSkillDramatic);

namespace {
constexpr float kFlightSeconds = 0.12f;
}

void UIStageStateSkillSlotFrame::Bind(Binder& bind) {
    bind.Field("SkillSlots", SkillSlots);
}

// Pairs widgets, slot data and unlock levels by index. Either list may be shorter than SkillSlots:
// with five widgets and four unlock levels, the fifth widget is not given a level here.
void UIStageStateSkillSlotFrame::OnEnter() {
    const auto& slots = DataManager::GameData().SkillSlotDataList();
    const auto& unlockLevels = DataManager::GetDefineValueList(TableKeys::Define_SKILL_SLOT_UNLOCK_LEVEL_LIST);
    for (int i = 0; i < std::ssize(SkillSlots); ++i) {
        UISkillSlot& widget = *SkillSlots[i];
        widget.SlotIndex = i;
        if (i < std::ssize(slots)) widget.OnEnter(slots[i]);
        widget.SetCoolTimeActive(false);
        if (i < std::ssize(unlockLevels)) widget.SetUnlockLevel(SaturateCast<int>(unlockLevels[i]));
    }
}

void UIStageStateSkillSlotFrame::OnPointEquipSlot(bool isShown) {
    // A locked slot gets false even while isShown is true, so the same pass both points and
    // clears.
    for (UISkillSlot* slot : SkillSlots) slot->OnPointActive(isShown && !slot->IsLockSlot());
}

void UIStageStateSkillSlotFrame::OnEquipSkillCard(std::shared_ptr<SkillData> skill, SkillSlotData* slot) {
    // The fallback looks at the lock alone, not at whether the slot is already filled. With no
    // unlocked slot nothing is equipped and no renewal goes out.
    if (!slot) slot = GetUnlockSlotData();
    if (!slot) return;
    GameData_User_Extensions::EquipSkill(DataManager::GameData().SkillDataList(), *slot, std::move(skill));
    GameStateManager::Instance()->OnRenewalUIStage(eGameState::Skill);
}

void UIStageStateSkillSlotFrame::OnUnEquipSkillCard(SkillSlotData& slot) {
    // The data must change before the renewal, or the screen would be redrawn from the old state.
    GameData_User_Extensions::UnEquipSkill(DataManager::GameData().SkillDataList(), slot);
    GameStateManager::Instance()->OnRenewalUIStage(eGameState::Skill);
}

UISkillSlot* UIStageStateSkillSlotFrame::GetSlot(int index) const {
    return Util::OutOfRange(index, SkillSlots) ? nullptr : SkillSlots[index].Get();
}

SkillSlotData* UIStageStateSkillSlotFrame::GetUnlockSlotData() const {
    const auto found = std::ranges::find_if(SkillSlots, [](const auto& slot) { return !slot->IsLockSlot(); });
    return found == SkillSlots.end() ? nullptr : (*found)->SkillSlotData.get();
}

int UIStageStateSkillSlotFrame::GetUnlockSlotCount() const {
    return static_cast<int>(std::ranges::count_if(SkillSlots, [](const auto& slot) { return !slot->IsLockSlot(); }));
}

void UIStageStateSkillCardFrame::Bind(Binder& bind) {
    bind.Field("ScrollRect", ScrollRect);
    bind.Field("GridLayoutGroup", GridLayoutGroup);
    bind.Field("OffGridLayoutGroup", OffGridLayoutGroup);
}

void UIStageStateSkillCardFrame::OnEnter() {
    SetActive(true);
    ReflashSkillCard();
    // Comes after the rebuild, so that the position applies to the new set of cards.
    ScrollRect->SetNormalizedPosition(1);
}

template <class Card>
Card* UIStageStateSkillCardFrame::CreateCard(std::string_view item, Node* grid) {
    // A failed spawn returns null and adds nothing, so SkillCardList holds no null cards. Callers
    // must test the result.
    Card* card = SpawnManager::UIPool()->Spawn<Card>(item, grid);
    if (card) SkillCardList.emplace_back(card);
    return card;
}

void UIStageStateSkillCardFrame::ReflashSkillCard() {
    // The exchange empties SkillCardList at once, so the rebuild below starts from length zero and
    // the tutorial numbers start at 1 again.
    for (const UISkillCard* card : std::exchange(SkillCardList, {})) {
        // A pooled node can be handed out again, so its number comes off before it goes back.
        TutorialFocusObject::SetNumberAll(*card->GetNode(), std::nullopt);
        SpawnManager::UIPool()->Despawn(card->GetNode());
    }

    GameData& game = DataManager::GameData();
    // Owned cards must be made before the missing ones, because CreateSkillCard takes its number
    // from the length of the list: three owned skills get 1, 2 and 3.
    for (const auto& skill : game.SkillDataList()) {
        if (DataManager::GetTableSkillData(skill->Key)) CreateSkillCard(skill);
    }

    auto missing = DataManager::GetTableSkillData().Where([&](const auto& row) { return !game.GetSkillData(row.Key); });
    // Stable, so rows of the same world keep their order: worlds 2, 0, 2, 1 become 0, 1, 2, 2.
    std::ranges::stable_sort(missing, {}, &TableSkillData::unlockWorld);
    for (const TableSkillData* row : missing) CreateDisableCard(row->Key);
}

void UIStageStateSkillCardFrame::CreateSkillCard(std::shared_ptr<SkillData> skill) {
    auto* card = CreateCard<UISkillCard>("UISkillCard", GridLayoutGroup);
    if (!card) return;
    card->OnEnter(std::move(skill));
    // The tutorials point at an owned card by its place in the list.
    TutorialFocusObject::SetNumberAll(*card->GetNode(), static_cast<int>(SkillCardList.size()));
}

void UIStageStateSkillCardFrame::CreateDisableCard(std::string_view key) {
    if (auto* card = CreateCard<UISkillDisableCard>("UISkillDisableCard", OffGridLayoutGroup)) card->OnEnter(key);
}

void UIStageStateSkillCardFrame::RemoveSkillCard(const SkillData& skill) {
    // Compares keys, not pointers, so a different SkillData object with the same key also finds
    // the card.
    const auto card = std::ranges::find(SkillCardList, skill.Key, [](const auto& one) { return one->SkillData->Key; });
    if (card == SkillCardList.end()) return;
    SpawnManager::UIPool()->Despawn((*card)->GetNode());
    SkillCardList.erase(card);
}

void UIStageStateSkillCardFrameSelected::Bind(Binder& bind) {
    bind.Field("SkillCard", SkillCard);
}

void UIStageStateSkillCardFrameSelected::OnEnter(std::shared_ptr<SkillData> skill) {
    SkillCard->OnEnter(std::move(skill));
    SetActive(true);
}

void UIStageStateSkillDramatic::Bind(Binder& bind) {
    bind.Field("dramaticSkillCard", dramaticSkillCard);
}

void UIStageStateSkillDramatic::Dramatic(UISkillSlot* slot, Vec2 startPos) {
    // These tests come first, so a call with nothing to show leaves a flight under way untouched.
    if (!slot || !slot->SkillSlotData || GameData_SkillSlotData_Extensions::IsEmpty(*slot->SkillSlotData)) return;
    KillRoutines();
    // A killed routine never reaches its own Land, so the earlier slot gets its frame back here,
    // before UISKillSlot is overwritten.
    if (UISKillSlot) Land();

    UISKillSlot = slot;
    slot->SkillCard->SetFrame(false);
    dramaticSkillCard->OnEnter(slot->SkillSlotData->skillData);
    dramaticSkillCard->SetFrame(true);
    Run(CorMove(startPos));
}

// The target is read once, at the start. After 0.03 of the 0.12 seconds the card is a quarter of
// the way; once the time is up, Land swaps it for the slot's own card.
Routine UIStageStateSkillDramatic::CorMove(Vec2 startPos) {
    const Vec2 target = UISKillSlot->GetNode()->Position();
    for (float seconds = 0; seconds < kFlightSeconds; seconds += Time::DeltaTime()) {
        dramaticSkillCard->GetNode()->SetPosition(Lerp(startPos, target, seconds / kFlightSeconds));
        co_await NextFrame();
    }
    Land();
}

// Uses and clears UISKillSlot in one step. The pointer is not tested, so a flight must be under
// way.
void UIStageStateSkillDramatic::Land() {
    std::exchange(UISKillSlot, nullptr)->SkillCard->SetFrame(true);
    dramaticSkillCard->SetFrame(false);
}

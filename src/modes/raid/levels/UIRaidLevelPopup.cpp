/*
 * Lists the levels of the current raid field and reports the one tapped. The scroll frame sizes
 * the list from the best cleared level and fills each cell by its index, and the cell compares its
 * level with that best to choose its look. Reaching the end starts a short wait, after which the
 * list is reloaded with more cells. A tap sends OnRaidLevelClick with the level.
 */
#include "modes/raid/levels/UIRaidLevelPopup.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/raid/RaidStageData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"

REGISTER_COMPONENT(UIRaidLevelCellFrame);
REGISTER_COMPONENT(UIRaidLevelScrollFrame);
REGISTER_COMPONENT(UIRaidLevelPopup);

namespace {

constexpr std::string_view kLoading = "Loading";
constexpr float kLoadSeconds = 1;
// The list opens with the next level a little below its top.
constexpr int kLevelsAboveCurrent = 2;

int BestLevel() {
    const auto raid = DataManager::GameData().CurrentRaidData();
    // With no current raid the best level is 0, which leaves only level 1 within reach.
    return raid ? raid->level : 0;
}

}  // namespace

void UIRaidLevelCellFrame::Bind(Binder& bind) {
    bind.Field("TextLevel", TextLevel);
    bind.Field("GoCurrent", GoCurrent);
    bind.Field("GoComplete", GoComplete);
    bind.Field("GoDisable", GoDisable);
    bind.Action("OnButtonClick", &UIRaidLevelCellFrame::OnButtonClick);
}

void UIRaidLevelCellFrame::OnEnter(int newLevel) {
    level = newLevel;
    const int best = BestLevel();
    TextLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Popup31), level));
    GoCurrent->SetActive(level == best + 1);
    GoComplete->SetActive(level <= best);
    GoDisable->SetActive(level > best + 1);
}

void UIRaidLevelCellFrame::OnEnter(std::string_view text) {
    // Level 0 marks the loading cell, and OnButtonClick refuses it.
    level = 0;
    TextLevel->SetText(text);
    GoCurrent->SetActive(false);
    GoComplete->SetActive(false);
    GoDisable->SetActive(true);
}

void UIRaidLevelCellFrame::OnButtonClick() {
    if (level <= 0 || level > BestLevel() + 1) return;
    EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnRaidLevelClick).SetInt(level));
}

void UIRaidLevelScrollFrame::Bind(Binder& bind) {
    bind.Field("ScrollView", ScrollView);
}

void UIRaidLevelScrollFrame::OnEnter() {
    isLoading = false;
    // The last cell is the loading one: a best level of 37 makes 137 cells, which show levels 1 to
    // 136.
    cellNumber = BestLevel() + kCellsPerLoad;
    // The listener is added on the first entry only; adding it each time would run OnScroll
    // several times per scroll.
    if (!std::exchange(isListening, true)) ScrollView->onScroll.Add({this, &UIRaidLevelScrollFrame::OnScroll});
    Reload();
    // Indexes start at 0 and levels at 1: with a best of 37 the jump goes to index 35, level 36,
    // and the next level, 38, stands two cells below.
    ScrollView->JumpTo(BestLevel() - kLevelsAboveCurrent);
}

void UIRaidLevelScrollFrame::Reload() {
    const int count = cellNumber;
    ScrollView->Reload<UIRaidLevelCellFrame>(count, [count](UIRaidLevelCellFrame& cell, int index) {
        if (index + 1 == count) return cell.OnEnter(kLoading);
        cell.OnEnter(index + 1);
    });
}

void UIRaidLevelScrollFrame::OnScroll() {
    // While a load is waiting, further scrolling at the end must not start another.
    if (isLoading || ScrollView->Offset() < ScrollView->MaxOffset()) return;
    isLoading = true;
    Run(LoadMore());
}

Routine UIRaidLevelScrollFrame::LoadMore() {
    co_await Seconds(kLoadSeconds);
    const int old = cellNumber;
    cellNumber += kCellsPerLoad;
    Reload();
    // With 137 old cells, index 136 turns from the loading cell into level 137, and the list goes
    // on from index 137, level 138.
    ScrollView->JumpTo(old);
    isLoading = false;
}

void UIRaidLevelPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("ScrollFrame", ScrollFrame);
}

void UIRaidLevelPopup::OnEnter() {
    UIBasePopup::OnEnter();
    ScrollFrame->OnEnter();
}

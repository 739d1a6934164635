/*
 * Moves the game between its states from the tab bar and keeps the bar's look in step. A click
 * goes through OnTabClick to OnChangeState, which renews the tabs first and then hands the state
 * to GameStateManager. OnRenewalState switches on the tab that matches and starts the Sort
 * routine, which eases the tabs to their sizes and places over several frames.
 */
#include "ui/screens/main/UIState.h"

#include "core/scene/CameraManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "factory/booster/UIBoosterPopup.h"
#include "flow/states/BaseGameState.h"
#include "flow/states/GameStateManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIStateTab.h"

REGISTER_COMPONENT(UIState);

namespace {
constexpr float kSortSeconds = 0.5f;
constexpr float kTabHeight = 140;
constexpr Vec2 kSelectedZoom{1.3f, 1.2f};
constexpr float kOtherHeightShare = 0.8f;
}  // namespace

void UIState::OnStart() {
    OnRenewalState(DataManager::GameData().CurrentGameState);
    SortLayout(eGameState::World, true);
}

void UIState::OnChangeState(eGameState state) {
    GameStateManager* states = GameStateManager::Instance();
    // A state without a stage would leave the player looking at nothing.
    if (state == DataManager::GameData().CurrentGameState || !states->GetStageState(state)) return;
    // Sort hides the tabs for Skill, so they have to come back before another state is laid out.
    // For Skill itself the renewal hides them again.
    SetTogglesActive(true);
    OnRenewalState(state);
    states->OnChangeState(state);
}

void UIState::OnLeaveSkill() {
    const BaseGameState* worldMap = GameStateManager::Instance()->GetStageState(eGameState::WorldMap);
    CameraManager::Instance()->SetPosition(worldMap->GetNode()->Position());
    OnChangeState(eGameState::WorldMap);
}

void UIState::OnRenewalState(eGameState state) {
    for (UIStateTab* tab : UIStateTabList) tab->SetSwitch(tab->Index == static_cast<int>(state));
    SortLayout(state, false);
}

void UIState::OnTabClick(eGameState state) {
    // Set ahead of the change, so that the section is in place before GameStateManager is told to
    // switch.
    if (state == eGameState::Shop) DataManager::GameData().ShopLayer = kShopTopSection;
    OnChangeState(state);
}

UIStateTab* UIState::GetToggledObject(eGameState state) const {
    const auto found = std::ranges::find(UIStateTabList, static_cast<int>(state), &UIStateTab::Index);
    return found == UIStateTabList.end() ? nullptr : found->Get();
}

void UIState::OnShowTab() {
    GoTabs->SetActive(true);
}

void UIState::OnHideTab() {
    GoTabs->SetActive(false);
}

void UIState::SetTogglesActive(bool isActive) {
    for (UIStateTab* tab : UIStateTabList) tab->SetActive(isActive);
}

void UIState::SetSortingOrder(int order) {
    GetNode()->SetSortingOrder(order);
}

void UIState::SortLayout(eGameState state, bool isInit) {
    Rerun(Sort(state, isInit), "SortLayout");
}

void UIState::OnBoosterUI() {
    UIPopupManager::Instance()->SetPopup<UIBoosterPopup>()->OnBuild();
}

void UIState::Bind(Binder& bind) {
    bind.Field("Tabs", GoTabs);
    bind.Field("Tabs", UIStateTabList);
    bind.Action("OnTabClick", &UIState::OnTabClick);
    bind.Action("OnBoosterUI", &UIState::OnBoosterUI);
}

Routine UIState::Sort(eGameState state, bool isInit) {
    if (state == eGameState::Skill) co_return SetTogglesActive(false);
    if (isInit) co_return MoveTabsToward(state, 1);
    // Each pass starts from where the tabs are now and takes a growing share of the way: 0 on the
    // first pass, 0.5 after a quarter of a second.
    for (float elapsed = 0; elapsed < kSortSeconds; elapsed += Time::DeltaTime()) {
        MoveTabsToward(state, elapsed / kSortSeconds);
        co_await NextFrame();
    }
}

// Needs at least two tabs, as the width is divided by their count less one. With five tabs on a
// bar 1000 wide, the selected one aims at 1.3 * 250 = 325 by 168 and the others at 675 / 4 =
// 168.75 by 112, which together fill the bar. World is widened once more, to 422.5, which leaves
// 144.375 for each of the others.
void UIState::MoveTabsToward(eGameState state, float share) {
    const float width = GoTabs->Size().x;
    const auto others = static_cast<float>(UIStateTabList.size() - 1);
    Vec2 selectedSize = kSelectedZoom * Vec2{width / others, kTabHeight};
    if (state == eGameState::World) selectedSize.x *= kSelectedZoom.x;
    const Vec2 otherSize{(width - selectedSize.x) / others, kOtherHeightShare * kTabHeight};

    float left = 0;
    for (const UIStateTab* tab : UIStateTabList) {
        Node& node = *tab->GetNode();
        const Vec2 size = tab->Index == static_cast<int>(state) ? selectedSize : otherSize;
        node.SetSize(Lerp(node.Size(), size, share));
        node.SetAnchoredPosition(Lerp(node.AnchoredPosition(), Vec2{left + size.x / 2, 0}, share));
        // Adds up the goal sizes, not the current ones, so the goals stay put while the tabs are
        // still moving.
        left += size.x;
    }
}

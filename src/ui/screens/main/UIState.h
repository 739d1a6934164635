// The tab bar along the bottom, through which every screen asks for another game state.
#pragma once

#include "core/bus/eGameState.h"
#include "engine/scene/Component.h"

class UIStateTab;

class UIState final : public Component {
public:
    // The section of the shop that its tab opens.
    static constexpr int kShopTopSection = -1;

    void OnStart();
    // Does nothing for the current state.
    void OnChangeState(eGameState state);
    // The way out of the skill screen, which has no tab bar.
    void OnLeaveSkill();
    // Highlights the state's tab and lets it grow.
    void OnRenewalState(eGameState state);
    void OnTabClick(eGameState state);
    // Null for a state without a tab.
    UIStateTab* GetToggledObject(eGameState state) const;

    void OnShowTab();
    void OnHideTab();
    void SetTogglesActive(bool isActive);
    void SetSortingOrder(int order);
    void SortLayout(eGameState state, bool isInit);
    void OnBoosterUI();

    std::vector<Ref<UIStateTab>> UIStateTabList;

private:
    void Bind(Binder& bind) override;
    Routine Sort(eGameState state, bool isInit);
    void MoveTabsToward(eGameState state, float share);

    Ref<Node> GoTabs;
};

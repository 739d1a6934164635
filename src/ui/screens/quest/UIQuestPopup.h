// The daily quests and the achievements, a tab each. Their rows mark a reward as taken and announce it on the bus;
// the popup hears that and grants it.
#pragma once

#include "engine/base/Math.h"
#include "ui/framework/popups/UIBasePopup.h"

class ToggledObjects;
class UIBaseQuestFrame;
class UINoticeIcon;
enum class eRewardType;

class UIQuestPopup final : public UIBasePopup {
public:
    enum class eQuestTab { Daily = 0, Achievement = 1 };

    // Opens on the tab that was shown last.
    void Initialize() override;
    void OnRenewal() override;
    void OnLeave() override;
    void OnEvent(EventMessage& message) override;

    void SelectTab(eQuestTab tab);

private:
    void Bind(Binder& bind) override;
    void SetCurrentState(UIBaseQuestFrame* frame);
    static void OnRewardEffect(eRewardType rewardType, int amount, Vec2 start);

    std::vector<Ref<UIBaseQuestFrame>> StateList;
    std::vector<Ref<ToggledObjects>> ToggleList;
    Ref<UINoticeIcon> NoticeIconDailyTab, NoticeIconAchievementTab;
    Ref<UIBaseQuestFrame> currentState;
    eQuestTab CurrentTab = eQuestTab::Daily;
};

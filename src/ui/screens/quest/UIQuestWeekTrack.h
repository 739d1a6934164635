// The seven days of the quest week, with the rewards of its third and its last.
#pragma once

#include "engine/scene/Component.h"

class Image;
class Slider;
class Text;
class UINoticeIcon;
struct QuestDailyData;

class UIQuestWeekTrack final : public Component {
public:
    static constexpr int kDays = 7;

    void OnRenewal(const QuestDailyData& book);

private:
    struct Bubble {
        void Bind(Binder& bind, const std::string& name);
        void Show(bool isClaimable, bool isTaken);

        Ref<Image> image;
        Ref<Node> stamp;
        Ref<UINoticeIcon> mark;
    };

    void Bind(Binder& bind) override;
    void OnRewardWeek3Click();
    void OnRewardWeek7Click();

    Ref<Text> TextWeek, TextWeek3Amount;
    Ref<Slider> SliderDaily;
    // Each holds its label.
    std::vector<Ref<Image>> ImageDailyCount;
    Bubble week3, week7;
    // The look of the last day's box in the first week, the second, and from the third on.
    std::vector<Ref<Node>> Week7Boxes;
    Ref<Node> RTDayPoint;
};

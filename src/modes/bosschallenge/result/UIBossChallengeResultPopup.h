// The end of a boss challenge run: the mascot's cheer, then every chest won, one by one, over the track of the row.
// The chests were granted before it opened; its one way on is Exit, which calls back the run. While the chest
// doubler is not owned it is offered here, and taking it doubles this run's chests at once.
// XML: SkeletonView, MainFrame, ButtonFrame, OfferFrame, RelicBoxFrame, RewardBoxs (one UIBossChallengeRewardBox per
// chest the longest row can hold), SliderReward, TextRewardPivotList, ImageRewardPivotList; actions OnExitClick,
// OnPurchaseClick.
#pragma once

#include <functional>
#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Skeleton;
class Slider;
class Text;
class UIBossChallengeRewardBox;

class UIBossChallengeResultPopup final : public UIBasePopup {
public:
    using Callback = std::function<void(UIBossChallengeResultPopup*)>;

    UIBossChallengeResultPopup* OnExitCallback(Callback callback);

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;
    // The doubler bought over the result.
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void OnExitClick();
    void OnPurchaseClick();
    Routine CorAnimReward();
    void ShowOffer();

    Ref<Skeleton> SkeletonView;
    Ref<Node> MainFrame, ButtonFrame, OfferFrame, RelicBoxFrame;
    std::vector<Ref<UIBossChallengeRewardBox>> RewardBoxs;
    Ref<Slider> SliderReward;
    std::vector<Ref<Text>> TextRewardPivotList;
    std::vector<Ref<Image>> ImageRewardPivotList;
    Callback onExitCallback;
};

// Celebrates a training gained: the mascot cheers, the training and its jewel reward pop in, and a video doubles the
// jewels. The jewels are the player's before it opens; the video's are added by the caller's consume callback.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Skeleton;
class Text;
class UIItemIconNText;
class UITrainingCard;
struct TableTrainingData;

class UITrainingGainPopup final : public UIBasePopup {
public:
    UITrainingGainPopup* SetTrainingData(UITrainingCard* card);

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;
    Routine CorAnim();
    void OnOkClick();
    void OnAdsClick();
    void Finish(PopupAction& action);
    static void EndDramatic(Vec2 startPosition);

    Ref<UITrainingCard> TrainingCard;
    const TableTrainingData* data = nullptr;
    Ref<Skeleton> SkeletonView;
    Ref<Image> ImageTrainingIcon;
    Ref<Text> TextTrainingName;
    Ref<UIItemIconNText> UIITDesc, UIITReward;
    Ref<Node> GoGainFrame, GoButtonRow;
};

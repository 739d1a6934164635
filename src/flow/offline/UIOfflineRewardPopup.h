// What the time away has earned. Stages and pieces are granted already, and the gold is owed (OfflineRewardDue): the
// two buttons pay it, twice after a video, and the popup cannot be closed in any other way. A screen that sweeps all
// popups away still pays it once, as it leaves.
#pragma once

#include "bignum/Infinite.h"
#include "engine/base/DateTime.h"
#include "ui/framework/popups/UIBasePopup.h"

class Slider;
class Text;
class UIItemIconNText;
class UIMergeStoneFrame;

class UIOfflineRewardPopup final : public UIBasePopup {
public:
    UIOfflineRewardPopup* SetStage(int prevStage, int curStage);
    UIOfflineRewardPopup* SetTime(TimeSpan span);
    UIOfflineRewardPopup* SetGold(const Infinite& amount);
    UIOfflineRewardPopup* SetPiece(int count);
    UIOfflineRewardPopup* SetMaxStage(bool isMax);

    void Initialize() override;
    void OnEnter() override;
    void OnEnterComplete() override;
    void OnRenewal() override;
    void OnLeave() override;

protected:
    void Bind(Binder& bind) override;

private:
    Routine CorReveal();
    void OnOkClick();
    void OnAdsClick();
    void Collect(Node* button, PopupAction& action, bool isAds);

    Ref<UIItemIconNText> UIITStage, UIITTime, UIITGold, UIITPiece;
    Ref<Slider> SliderTime;
    Ref<Text> TextTime;
    Ref<Node> GoButtonFrame, GoButtonOk, GoButtonAds, GoMaxStage, GoAdsInfo;
    Ref<UIMergeStoneFrame> StoneScrollFrame;
    Infinite gold;
    int piece = 0;
    bool isOwing = false;  // Its gold is the latest still owed.
};

// Celebrates a new player level and lists what it brought. The gains are granted before it opens; only the jewels for
// a video are its own to give. It closes by its buttons alone, which stand in one place however many lines there are:
// the panel grows upwards from them, and the cheering frame sits on top of it.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class Skeleton;
class Text;
class UIItemIconNText;
struct Sprite;

class UIUserLevelUpPopup final : public UIBasePopup {
public:
    // A step without a gain adds no line.
    UIUserLevelUpPopup* SetUserLevel(int userLevel);
    UIUserLevelUpPopup* SetPieceMax(int previous, int next);
    UIUserLevelUpPopup* SetPieceFull(int addCount);
    UIUserLevelUpPopup* SetMergeSlot(int previous, int next);
    UIUserLevelUpPopup* SetMPRecovery(float rate);
    UIUserLevelUpPopup* SetRewardJewelActive(int bonusJewel);

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;
    std::array<UIItemIconNText*, 5> Lines() const;
    void AddLine(UIItemIconNText& line, std::string_view nameKey, std::string_view value);
    Routine CorAnim();
    void OnOkClick();
    void OnAdsClick();
    void Finish(PopupAction& action, const Node& button);

    Ref<Node> RectInner, ButtonOk, ButtonAds, LevelUpFrame, ButtonFrame;
    Ref<Skeleton> Hero;
    Ref<Text> TextLevel;
    Ref<UIItemIconNText> UIINPieceMax, UIINPieceFull, UIINMergeSlot, UIINMPRecovery, UIINJewelReward;
    const Sprite* SpriteLevelupIcon = nullptr;
    float innerDefaultHeight = 0;
    float elemHeightUnit = 0;
    float frameAbovePanel = 0;

    int elemCount = 0;
    int addPieceCount = 0;
    int addJewelCount = 0;
};

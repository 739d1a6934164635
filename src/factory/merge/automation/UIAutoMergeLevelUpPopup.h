// Presents one rise of an automaton's level, and offers a few jewels for a video. Only its buttons close it.
#pragma once

#include "data/state/merge/MergeData.h"
#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Skeleton;
class Text;
class UIItemIconNText;
struct Sprite;

class UIAutoMergeLevelUpPopup final : public UIBasePopup {
public:
    UIAutoMergeLevelUpPopup* SetAutoMergeData(const AutoMergeData& current, const AutoMergeData& next);
    UIAutoMergeLevelUpPopup* SetIcon(const Sprite* sprite);
    UIAutoMergeLevelUpPopup* SetName(std::string_view name);

    void Initialize() override;
    void OnEnter() override { SetCloseLock(true); }
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;

    Routine CorReveal();
    void OnOkClick();
    void OnAdsClick();

    AutoMergeData before, after;
    Ref<Image> ImageAutoMergeIcon;
    Ref<Text> TextAutoMergeName;
    Ref<Skeleton> SkeletonView;
    Ref<UIItemIconNText> UIINLevel, UIINSecond;
    Ref<Node> SceneObjectButtonFrame, SceneObjectLevelupFrame;
};

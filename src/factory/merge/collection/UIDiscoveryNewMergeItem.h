// Celebrates the first stone of a new step. Its jewels are paid before it opens; a video pays them once more.
#pragma once

#include <cstdint>

#include "ui/framework/popups/UIBasePopup.h"

class Skeleton;
class UIItemIconNText;
struct Sprite;

class UIDiscoveryNewMergeItem final : public UIBasePopup {
public:
    UIDiscoveryNewMergeItem* SetItemSprite(const Sprite* sprite);
    UIDiscoveryNewMergeItem* SetItemName(std::string_view name);
    UIDiscoveryNewMergeItem* SetItemSpec(std::int64_t upgradePower);
    // Without jewels there is neither their line nor the video.
    UIDiscoveryNewMergeItem* SetRewardJewel(int bonus);

    void Initialize() override;
    void OnEnter() override { SetCloseLock(true); }
    void OnRenewal() override { Rerun(CorReveal(), "Reveal"); }

private:
    void Bind(Binder& bind) override;

    std::array<UIItemIconNText*, 4> Lines() const;
    Routine CorReveal();
    void OnOkClick() { Finish(onOkCallback, SceneObjectOkBtn); }
    void OnAdsClick();
    void Finish(PopupAction& action, const Node* button);

    Ref<Skeleton> SkeletonView;
    Ref<UIItemIconNText> UIINItemImg, UIINItemName, UIINItemSpec, UIINBonusJewel;
    Ref<Node> SceneObjectOkBtn, SceneObjectAdsBtn, SceneObjectNewItemFrame, SceneObjectButtonFrame;
    int addJewelCount = 0;
};

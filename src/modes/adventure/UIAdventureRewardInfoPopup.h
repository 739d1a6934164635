// The card of one adventure milestone: its reward, and the button that claims it once its stage has been passed.
// The boss form shows the world's boss in place of a plain title.
#pragma once

#include <memory>

#include "engine/tweens/Tween.h"
#include "ui/framework/popups/UIBasePopup.h"

class Button;
class Image;
class Skeleton;
class Text;
struct AdventureItemData;
struct TableAdventureItemData;

// XML: the action OnRewardClick; GOButtonFrame waits hidden until the card has opened.
class UIAdventureRewardInfoPopup : public UIBasePopup {
public:
    UIAdventureRewardInfoPopup* SetData(std::shared_ptr<AdventureItemData> milestone);

    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;

protected:
    void Bind(Binder& bind) override;
    virtual void SetTitle();
    virtual void SetSprite();
    virtual void SetRewardDescription();
    virtual void SetButton();
    bool IsLock() const;
    bool CanReward() const;

    std::shared_ptr<AdventureItemData> Milestone;
    const TableAdventureItemData* MilestoneRow = nullptr;
    Ref<Text> TextTitle;

private:
    Routine CorAnim();
    void OnRewardClick();

    Ref<Image> ImageReward, ImageRewardHalo;
    Ref<Text> TextRewardDescription, TextRewardButtonDescription;
    Ref<Button> ButtonReward;
    Ref<Node> GOLockButton, GORewardButton, GOButtonFrame;
    Tween haloRotation;
};

class UIAdventureRewardInfoBossPopup final : public UIAdventureRewardInfoPopup {
private:
    void Bind(Binder& bind) override;
    void SetTitle() override;

    Ref<Skeleton> bossSkeleton;
    Ref<Node> GOClearMark;
};

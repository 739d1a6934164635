// A milestone on an adventure map page: its reward, its stage, and whether it is locked, claimable or claimed.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Text;
class UIButtonAnimation;
class UINoticeIcon;
struct AdventureItemData;
struct TableAdventureItemData;

// Pooled in the UI pool under its template's name. XML: the action OnRewardClick, which every state answers.
class UIAdventureItem final : public Component {
public:
    void OnEnter(std::shared_ptr<AdventureItemData> milestone);
    void OnRenewal();

private:
    void Bind(Binder& bind) override;
    void ShowBossLook(bool isBoss);
    void OnRewardClick();

    std::shared_ptr<AdventureItemData> Milestone;
    const TableAdventureItemData* MilestoneRow = nullptr;

    Ref<Node> GoFrame, GoButtonReward, GoButtonLock, GoButtonComplete, GoBossIcon;
    Ref<Image> ImageItemIcon, ImageLine, ImageStage;
    Ref<Text> TextItemCount, TextStage;
    Ref<UIButtonAnimation> ButtonAnimationFrame;
    Ref<UINoticeIcon> NoticeIcon;
};

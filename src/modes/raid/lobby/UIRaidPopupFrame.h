// One page of the raid lobby: a raid field with its boss, the next level, its element, and the Challenge button, or
// the cover that tells at which stage it opens.
// XML: SkeletonView, TextTitle, TextLevel, ImageElemental, TextBossName, ImageElementalButton, NoticeIconChallenge,
// GoDisable, TextUnlock; actions OnChallengeClick, OnElementalInfoClick.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Skeleton;
class Text;
class UINoticeIcon;
struct RaidStageData;

class UIRaidPopupFrame final : public Component {
public:
    void OnEnter(std::shared_ptr<RaidStageData> raid);

    std::shared_ptr<RaidStageData> RaidData;

private:
    void Bind(Binder& bind) override;
    void OnChallengeClick();
    void OnElementalInfoClick();

    Ref<Skeleton> SkeletonView;
    Ref<Text> TextTitle, TextLevel, TextBossName, TextUnlock;
    Ref<Image> ImageElemental, ImageElementalButton;
    Ref<UINoticeIcon> NoticeIconChallenge;
    Ref<Node> GoDisable;
};

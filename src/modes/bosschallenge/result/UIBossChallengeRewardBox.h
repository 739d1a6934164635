// One chest on the boss challenge's result: the chest, what it held, and how many.
// XML: Animator (with a clip Show), ImageBox, ImageReward, TextRewardCount.
#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class Text;
struct ChestData;

class UIBossChallengeRewardBox final : public Component {
public:
    void OnEnter(const ChestData& chest);

private:
    void Bind(Binder& bind) override;

    Ref<Animator> BoxAnimator;
    Ref<Image> ImageBox, ImageReward;
    Ref<Text> TextRewardCount;
};

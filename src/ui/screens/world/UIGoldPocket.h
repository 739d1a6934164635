// A bag of gold that stays on the battlefield for a short while, and pays after a video.
#pragma once

#include "bignum/Infinite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

class UIGoldPocket final : public Component {
public:
    void OnEnter();

private:
    void Bind(Binder& bind) override;
    void OnGoldPocketClick();

    Ref<Text> LabelTime, LabelGold;
    Ref<Image> ImgTimeFill;
    Infinite rewardGold;
};

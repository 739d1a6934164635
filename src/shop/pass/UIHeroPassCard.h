// One level of the hero pass in its popup's list: the level, and its free and paid rewards. The card of the level the
// player stands at sways.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Animator;
class Image;
class Text;
class UIHeroPassRewardFrame;
struct PassData;

// XML: PassFrame, FreeFrame, GoCrown, LvTxt, BgImg, Animation (clips Move and Idle). Pooled as "UIHeroPassCard".
class UIHeroPassCard final : public Component {
public:
    static constexpr std::string_view PoolItem = "UIHeroPassCard";

    void OnEnter(const std::shared_ptr<PassData>& row);

    int level = 0;

private:
    void Bind(Binder& bind) override;

    Ref<UIHeroPassRewardFrame> PassFrame, FreeFrame;
    Ref<Node> GoCrown;
    Ref<Text> LvTxt;
    Ref<Image> BgImg;
    Ref<Animator> Animation;
};

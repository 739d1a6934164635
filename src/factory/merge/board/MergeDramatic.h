// A cell's effect: two stones clashing into the next, or a new one dropping in. It is inactive while idle, and while it
// plays it covers the stone that already lies there.
#pragma once

#include <vector>

#include "core/Method.h"
#include "engine/scene/Component.h"

class Animator;
class Image;
class ParticleSystem;
struct Sprite;

class MergeDramatic final : public Component {
public:
    bool IsPlaying() const { return ActiveSelf(); }

    void Dramatic_Merge(const Sprite* prevItemSprite, const Sprite* nextItemSprite, Method::FunctionVoid onEnd = {});
    void Dramatic_New(const Sprite* itemSprite, Method::FunctionVoid onEnd = {});
    void Stop() { SetActive(false); }

private:
    void Bind(Binder& bind) override;

    void Begin(std::string_view state, const Sprite* result, Method::FunctionVoid onEnd);
    void CallAnim_EndEvent();

    Ref<Animator> backLightAnim, itemAnim;
    Ref<ParticleSystem> particleSystem_Merge;
    std::vector<Ref<Image>> MergingStones;
    Ref<Image> ResultStone;
    Method::FunctionVoid endAction;
};

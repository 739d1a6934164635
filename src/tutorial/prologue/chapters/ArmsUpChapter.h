// The fifth chapter: the idea built, machines fit a recruit with helmet, shield and sword while sparks stream past.
// From here on the story plays at double speed and fast-forward is locked.
#pragma once

#include "tutorial/prologue/BaseChapter.h"

class BasePrologueActor;
class Image;

class ArmsUpChapter final : public BaseChapter {
public:
    static constexpr std::string_view TagEffectScroll = "EffectScroll";

    void Init() override;
    void OnStart() override;
    void OnComplete() override;

protected:
    void Bind(Binder& bind) override;

private:
    void SceneScrollFrame();
    Routine uvScroll();

    // Tiles a second by which the streaming sparks move.
    static constexpr float scrollSpeed = 3;

    Ref<BasePrologueActor> machineHelmetActor;
    Ref<BasePrologueActor> machineShieldActor;
    Ref<BasePrologueActor> machineSwordActor;
    // The streaming sparks, whose tiled picture stands in for a scrolling material.
    Ref<Image> effectRenderer;
};

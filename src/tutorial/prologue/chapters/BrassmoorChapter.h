// The last chapter: the works glow, come back as a hero factory, its heroes step out one by one and the game's logo
// pops up. It never leaves: the logo stays until the title loading leaves the scene.
#pragma once

#include "tutorial/prologue/BaseChapter.h"

class BasePrologueActor;
class Image;
class Luminescence;
class Sprite;

class BrassmoorChapter final : public BaseChapter {
public:
    void Init() override;
    void CompleteShow() override;

protected:
    void Bind(Binder& bind) override;

private:
    void HideAll();
    void SceneReveal();
    Routine showCharacter();
    void ScenePopLogo();

    std::vector<Ref<BasePrologueActor>> charactorActors;
    Ref<Node> logoTransform;
    const Sprite* newBGSprite = nullptr;
    const Sprite* newManSprite = nullptr;
    Ref<Luminescence> luminescence;
    Ref<Image> bgSpriteRenderer;
    Ref<Image> manSpriteRenderer;
};

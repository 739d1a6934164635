// The third chapter: from a close-up of the worker the view widens, a slime creeps up on him, and his hammer blow
// misses it while his eyes dart between slime and plank.
#pragma once

#include "tutorial/prologue/BaseChapter.h"

class BasePrologueActor;
class SlimeManActor;

class SlimeChapter final : public BaseChapter {
public:
    void Init() override;

protected:
    void Bind(Binder& bind) override;

private:
    void SceneZoomOut();
    void SceneObject();
    void SceneSlimeCome();
    void SceneManHit();
    Routine eyeControll();

    Ref<SlimeManActor> slimeManActor;
    Ref<BasePrologueActor> voltActor;
    Ref<BasePrologueActor> spiderActor;
};

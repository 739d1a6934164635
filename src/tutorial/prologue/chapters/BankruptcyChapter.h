// The second chapter: the works fail, the owner hangs his head and the shutter comes down over the sign.
#pragma once

#include "tutorial/prologue/BaseChapter.h"

class BasePrologueActor;
class Text;

class BankruptcyChapter final : public BaseChapter {
public:
    void Init() override;

protected:
    void Bind(Binder& bind) override;

private:
    void SceneSadMan();
    void SceneShutter();

    Ref<Node> shutterTransform;
    Ref<Node> signTransform;
    Ref<BasePrologueActor> manActor;
    Ref<Text> signTMP;
};

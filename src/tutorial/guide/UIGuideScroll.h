// A hint that asks the player to scroll down to a factory line below the screen.
#pragma once

#include "engine/scene/Component.h"

class Animator;

class UIGuideScroll final : public Component {
public:
    // Shown, it plays its bounce from the start.
    void SetActive(bool active);

protected:
    void Bind(Binder& bind) override;

private:
    Ref<Animator> animator;
};

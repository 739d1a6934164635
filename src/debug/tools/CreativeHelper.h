// A pointer drawn into the picture, for screen recordings of the game: it follows the mouse and shows its presses.
// Key 1 hides it and key 2 shows it; while left shift is held it keeps its height, while left control its place across.
#pragma once

#include "engine/scene/Component.h"

class Image;
struct Sprite;

enum class eMouseState { Off = 0, On = 1 };

class CreativeHelper final : public Component {
public:
    void SetMouse(eMouseState state);

    // The cursor's scale, and the share of it that it keeps while pressed.
    float mouseSize = 0.012f;
    float clickSize = 0.92f;
    eMouseState mouseState = eMouseState::Off;

private:
    void Bind(Binder& bind) override;
    void Awake() override { SetMouse(mouseState); }
    void Update() override;
    void Follow();

    const Sprite* sprtieMouse = nullptr;
    const Sprite* sprtieMouseClick = nullptr;
    Ref<Node> goMouse;
    Ref<Image> srMouse;
    bool isFixYPos = false;
    bool isFixXPos = false;
    float MouseYPos = 0;
    float MouseXPos = 0;
};

// The game's button, its press feedback, and the repeater for one that is held.
#pragma once

#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"

// A button with a click sound. XML: sound (a key of the sound table).
class ButtonEx final : public Button {
public:
    void OnPointerClick(const PointerEvent& event) override;
    void OnPlaySound() const;

protected:
    void Bind(Binder& bind) override;

private:
    std::string soundName;
};

// Squeezes its button while it is pressed, and bounces it back. XML: pressedScale (a share of its scale at rest).
class UIButtonAnimation final : public Component, public IPressHandler {
public:
    void PlayDownAnimation();
    void PlayUpAnimation();
    // For a button that changes its size with its state: the scales it rests at and shrinks to.
    void SetScales(float released, float pressed);

    void OnPointerDown(const PointerEvent&) override { PlayDownAnimation(); }
    void OnPointerUp(const PointerEvent&) override { PlayUpAnimation(); }

protected:
    void Bind(Binder& bind) override;

private:
    Ref<::Button> Button;
    Vec2 UnPressedScale{1};
    float PressedScale = 0.97f;
    Tween tweener;
};

// Reports 1, 2, 3... ever faster while its button is held, one more on release, and then kReleased. While anything
// covers the held button its repeats wait, and a release there adds none. XML: hold="Action" (takes the int).
class UIButtonContinue final : public Component, public IPressHandler {
public:
    static constexpr int kReleased = -1;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Signal<int> onClickInt;

protected:
    void Bind(Binder& bind) override;

private:
    Routine Repeat();
    bool IsCovered() const;

    Ref<ButtonEx> Button;
    float delaySecond = 0.6f;
    float decraseDelaySecond = 0.15f;
    float minDelaySecond = 0.07f;
    int count = 0;
    RoutineHandle repeating;
};

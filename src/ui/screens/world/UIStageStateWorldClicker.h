// The touch area over a battlefield: every tap on it hits the monster.
#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

class Infinite;

class UIStageStateWorldClicker final : public Component, public IPressHandler {
public:
    void OnPointerClick(const PointerEvent& tap) override;
    // A tap that also advances the tapping tutorial; nothing once that is complete.
    void TutorialClick(const PointerEvent& tap);

private:
    void Bind(Binder& bind) override;
    void ShowHit(Vec2 point);
    void OnDamageTextEffect(const Infinite& damage, Vec2 point, bool isCritical);
};

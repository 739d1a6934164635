// A stage screen: the widgets that a game state lays over its place in the world. It shows only while it is current.
#pragma once

#include "flow/states/BaseGameState.h"

class Infinite;

class UIBaseStageState : public BaseGameState {
public:
    explicit UIBaseStageState(eGameState state = eGameState::None) : BaseGameState(state) {}

    eStateLayer Layer() const final { return eStateLayer::StageScreen; }
    void OnStart() override { SetActive(false); }
    void OnEnter() override { SetActive(true); }
    void OnLeave() override { SetActive(false); }

    // Shows a hit, or a dodge, over the live hero of that guid.
    virtual void OnHeroDamageText(const std::string& guid, const Infinite& damage, std::string_view elementalKey,
                                  bool isCritical, bool isMiss);

protected:
    virtual float GetHeroDamageTextScale() const { return 1; }
    // In world units above the hero's feet.
    virtual float GetHeroDamageTextPositionY() const { return 0.7f; }
};

// The lobby's view of the day's team: a card for each of the three heroes, and under each the button that rerolls
// that slot once, after a video.
// XML: Cards (three UIColosseumHeroCards), BtnChange (three buttons); the action OnChangeClick(slot).
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class UIColosseumHeroCard;

class UIColosseumPickFrame final : public Component {
public:
    // Draws the team when there is none yet.
    void OnEnter();
    void OnRenewal();

private:
    void Bind(Binder& bind) override;
    void OnChangeClick(int index);

    std::vector<Ref<UIColosseumHeroCard>> Cards;
    std::vector<Ref<Node>> BtnChange;
};

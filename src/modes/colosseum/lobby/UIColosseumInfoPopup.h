// How the colosseum works, told beside a sample hero in full gear, with the player's current team below.
// XML: Cards (the team's UIColosseumHeroCards), SampleSkeleton (a Skeleton with its UICharacterItemAttacher).
#pragma once

#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Skeleton;
class UICharacterItemAttacher;
class UIColosseumHeroCard;

class UIColosseumInfoPopup final : public UIBasePopup {
public:
    void OnRenewal() override;

protected:
    void Start() override;

private:
    void Bind(Binder& bind) override;

    std::vector<Ref<UIColosseumHeroCard>> Cards;
    Ref<Skeleton> SampleSkeleton;
    Ref<UICharacterItemAttacher> SampleItemAttacher;
};

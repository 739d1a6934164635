// One side of the ready countdown: the name, rating and win streak, and the heroes in their fighting order. The
// player's side can be reordered by dragging; the rival's is shuffled now and then.
// XML: Team (MINE, ENEMY or NONE), NameTxt, ScoreTxt, WinTxt, GoWins, Cards (UIColosseumHeroCards).
#pragma once

#include <vector>

#include "data/enums/HeroEnums.h"
#include "engine/scene/Component.h"

class Text;
class UIColosseumHeroCard;

class UIColosseumReadyFrame final : public Component {
public:
    void OnEnter();
    // The order on the cards becomes the fighting order.
    void SetPvPTeam();
    // Swaps two of the rival's heroes of different classes; `n` counts the attempts to find such a pair.
    void Shuffle(int n);
    void OnLeave();

private:
    void Bind(Binder& bind) override;

    PVP_TEAM Team = PVP_TEAM::NONE;
    Ref<Text> NameTxt, ScoreTxt, WinTxt;
    Ref<Node> GoWins;
    std::vector<Ref<UIColosseumHeroCard>> Cards;
};

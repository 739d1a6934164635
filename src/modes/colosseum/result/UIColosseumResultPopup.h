// The end of a match. It settles the match at once (streaks, totals and the trophies left pending for the lobby,
// saved together), shows the victory with its trophy lines counted up or the defeat with its loss, and its button
// leads back to the world map and the lobby, which rolls the trophies in.
// XML: DefaultTxt, StraightTxt, BlockTxt, WinTxt, LoseTxt, WinCountTxt, GoVictory, GoDefeat, GoVictoryTitle,
// GoDefeatTitle, GoStraight, GoBlock, DefaultAnim, StraightAnim, BlockAnim (clip Result), SkeletonHero (clips hero
// and hero2); the action EndPvP.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class Animator;
class Skeleton;
class Text;

class UIColosseumResultPopup final : public UIBasePopup {
public:
    UIColosseumResultPopup* SetVictory(bool win);
    void OnEnter() override;

private:
    void Bind(Binder& bind) override;

    void EndPvP();
    Routine CorAnim();
    Routine CorResultAnim(int total);

    Ref<Text> DefaultTxt, StraightTxt, BlockTxt, WinTxt, LoseTxt, WinCountTxt;
    Ref<Node> GoVictory, GoDefeat, GoVictoryTitle, GoDefeatTitle, GoStraight, GoBlock;
    Ref<Animator> DefaultAnim, StraightAnim, BlockAnim;
    Ref<Skeleton> SkeletonHero;
    bool Victory = true;
    bool anim = false;
    bool resultAnim = false;
    // The button leads on once only.
    bool leaving = false;
};

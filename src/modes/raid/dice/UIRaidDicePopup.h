// The day's raid dice. The first roll of the day is free and each further one costs a video; the third roll without
// a six is a sure six, and a six ends the rolling until the next day. The number joins the goods of every raid.
// XML: skeletonView, CurrentDiceText, FreeDice, AdDice, MaxDice, DisableDice, FireFrame; the buttons call
// OnRandomDiceClick(true) for the free roll and OnRandomDiceClick(false) for the others.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class Skeleton;
class Text;

class UIRaidDicePopup final : public UIBasePopup {
public:
    static constexpr std::string_view kTimerKey = "DiceTimer";

    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;

    // A face from 1 to 6 that differs from `last`.
    static int GetRandomDiceNum(int last);

private:
    void Bind(Binder& bind) override;
    void OnRandomDiceClick(bool free);
    void GetDice();
    void OnDiceTick(double elapsed);
    void EndDice();
    void CheckDice();
    void ShowDust();
    Routine SetFreeze();

    Ref<Skeleton> skeletonView;
    Ref<Text> CurrentDiceText;
    Ref<Node> FreeDice, AdDice, MaxDice, DisableDice, FireFrame, GoFire;
    bool diceEffect = false;
    // The faces flicker past ever more slowly while the dice tumbles.
    float shownTimeScale = 1;
    float sinceFace = 0;
    int shownFace = 0;
};

// The battle display of a boss challenge: its bar of chests, and the "LEVEL UP" that each new chest raises.
#pragma once

#include "ui/screens/stage/UIBaseStageBattle.h"

class UIStageBossChallengeBattleProgress;

class UIStageBossChallengeBattle final : public UIBaseStageBattle {
public:
    UIBaseStageBettleProgress* BaseProgress() const override;
    void OnStart() override;

    void OnDamage(const Infinite& damage);
    void ShowLevelUp();
    // Where the flying chests start.
    Node* ChestStart() const { return OffsetDamageTextEffect; }

    Ref<UIStageBossChallengeBattleProgress> Progress;

private:
    void Bind(Binder& bind) override;

    Ref<Node> OffsetLevelUp;
};

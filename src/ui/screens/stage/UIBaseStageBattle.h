// A battle display: the monster's bar, and the numbers of damage dealt and experience gained.
#pragma once

#include "engine/scene/Component.h"
#include "ui/framework/effects/DamageTextLayout.h"

class BaseUnit;
class Infinite;
class UIBaseStageBettleProgress;
struct AbilityData;

// XML: the nodes OffsetDamageTextEffect, OffsetCriticalDamageTextEffect and OffsetExpTextEffect, where numbers start;
// and optionally DamageTextArea, a rectangle over which the damage numbers spread out, so as to read in a crowd.
class UIBaseStageBattle : public Component {
public:
    virtual UIBaseStageBettleProgress* BaseProgress() const = 0;

    virtual void OnStart() {}
    virtual void OnEnter() {}
    virtual void OnRenewal() {}
    virtual void OnLeave() {}
    virtual void OnClear();
    virtual void StartBattle();
    virtual void EndBattle(BaseUnit* monster);
    virtual void OnMonsterHP(const AbilityData& ability);
    virtual void OnMonsterCoolTime(float curTime, float maxTime);
    virtual void OnRenewalMonsterAbnormalMark(const std::vector<std::string>& abnormalKeyList);

    // Only while the player wants damage numbers.
    void OnMonsterDamageTextEffect(const Infinite& damage, std::string_view elementalKey, bool isCritical);
    void OnExpTextEffect(int exp);
    // A gain of the game that a restart ends, perhaps shown in the old language, would float on in the new one.
    void ClearExpTextEffects();

protected:
    void Bind(Binder& bind) override;

    Ref<Node> OffsetDamageTextEffect, OffsetCriticalDamageTextEffect, OffsetExpTextEffect, DamageTextArea;

private:
    DamageTextLayout damageTextLayout;
    // Inactive labels, one under each offset, that stand in for the numbers popped while nothing draws.
    Ref<Text> plainStandIn, criticalStandIn;
};

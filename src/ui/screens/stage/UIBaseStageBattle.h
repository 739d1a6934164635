// A battle display: the monster's bar, and the numbers of damage dealt and experience gained.
#pragma once

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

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
    static constexpr std::size_t kFirstSweep = 64;

    // A number popped while nothing draws waits as a record until someone draws the screen or reads it as a player
    // does. Past `sweepUnseenAt` of them, those whose rise has ended are forgotten: nobody may look for minutes.
    void Remember(DamageLabel::Unseen number);
    void ShowUnseen();
    void CheckUnseen();

    DamageTextLayout damageTextLayout;
    std::vector<DamageLabel::Unseen> unseen;
    std::size_t sweepUnseenAt = kFirstSweep;
    bool isUnseenOwed = false;
    // Inactive labels, one under each offset, on which the texts of unseen numbers are laid out for a check, and the
    // texts laid out on each so far in the language of that revision; a long run's numbers only grow, so a full set
    // starts again.
    static constexpr std::size_t kMostCheckedTexts = 4096;
    Ref<Text> plainStandIn, criticalStandIn;
    std::array<std::unordered_set<std::string>, 2> checkedTexts;
    int checkedRevision = 0;
};

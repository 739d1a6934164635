// A monster's blow on the places it aims at, and the wall of ice behind which it hides.
#pragma once

#include "battle/affects/BaseAffect.h"
#include "battle/affects/MonsterAreas.h"

class Text;

class AffectMonsterShort : public BaseAffectShort {
public:
    void OnAffect(const ::AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition,
                  const Method::FunctionVoid& func) override;

protected:
    void Bind(Binder& bind) override { areas.Bind(bind); }
    Routine CorAffect() override;
    void SetColliderEnable(bool isEnable) final;
    virtual bool IsLive(const AffectMonsterCollider2DEvent& area, const UnitMonster& monster) const;

    MonsterAreas areas;

private:
    void OnAffectEffect() const;
};

// Keeps the monster from harm until the wall has swallowed the row's number of hits.
class AffectMonsterShort_FrostWall final : public AffectMonsterShort {
public:
    void OnAffect(const ::AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition,
                  const Method::FunctionVoid& func) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Bind(Binder& bind) override;
    Routine CorAffect() override;
    bool IsLive(const AffectMonsterCollider2DEvent&, const UnitMonster&) const override { return true; }
    void Absorb(Vec2 point);
    void ShowHitsLeft() const;

    Ref<Text> TextHitCount;
};

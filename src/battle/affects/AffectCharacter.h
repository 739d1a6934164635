// The attacks of heroes: a blow, a volley, and a volley that marks its target first.
#pragma once

#include "battle/affects/BaseAffect.h"

// Its collider, if it has one, is on its own node.
class AffectCharacterShort final : public BaseAffectShort {
private:
    void Awake() override { Collider2D = GetNode()->GetComponent<Collider>(); }
    void SetColliderEnable(bool isEnable) override;

    Ref<Collider> Collider2D;
};

class AffectCharacterLong : public BaseAffectLong {};

class AffectCharacterSniper final : public AffectCharacterLong {
public:
    void OnAffect(const ::AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition,
                  const Method::FunctionVoid& func) override;

private:
    void OnAffectEffect() const;
};

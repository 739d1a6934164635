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

// A hero's volley that waits for nothing, nearly every one, is shot as it begins, without a routine of its own.
class AffectCharacterLong : public BaseAffectLong {
protected:
    void Begin() override {
        if (Waits()) return BaseAffectLong::Begin();
        ShootAtOnce();
    }
};

class AffectCharacterSniper final : public AffectCharacterLong {
public:
    void OnAffect(const ::AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition,
                  const Method::FunctionVoid& func) override;

private:
    void OnAffectEffect() const;
};

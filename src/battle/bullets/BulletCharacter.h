// The projectiles of heroes. Each looks like its hero's weapon or element, and ends on the first thing it can hit.
#pragma once

#include <vector>

#include "battle/bullets/BaseBullet.h"
#include "data/enums/BattleEnums.h"

struct ItemData;
struct TableItem_ResourceData;

enum class eBulletSpriteType { Main = 0, Sub = 1 };

// Makes the Image of its node show one of a weapon's two projectiles. XML: shows="main|sub".
class BulletSprite final : public Component {
public:
    void SetSprite(const TableItem_ResourceData& row) const;

private:
    void Bind(Binder& bind) override;

    eBulletSpriteType spriteType = eBulletSpriteType::Main;
    Ref<Image> spriteRenderer;
};

// XML: an optional node elementalBulletArray, with one child for each element in the order of eElemental.
class BulletCharacter : public BaseBullet {
public:
    void OnTriggerEnter(Collider& other) override;

protected:
    static constexpr float kArrivalDistance = 0.1f;

    void Bind(Binder& bind) override;
    void OnLaunch() override;

private:
    void SetBulletElemental(eElemental element) const;
    void SetBulletSprite(const ItemData& item) const;

    std::vector<Ref<BulletSprite>> bulletSpriteArray;
    std::vector<Ref<Node>> elementalBulletArray;
};

// Flies straight to its target.
class BulletCharacterNormal final : public BulletCharacter {
private:
    void OnLaunch() override;
    void Fly() override;
};

// Swerves towards its target.
class BulletCharacterHoming final : public BulletCharacter {
private:
    void OnLaunch() override;
    void Fly() override;
};

// Flies straight on, past its target, for its life time.
class BulletCharacterPierce final : public BulletCharacter {
private:
    void OnLaunch() override;
    void Fly() override { Advance(GetNode()->Right()); }
};

// Is lobbed. The row's speed counts flights a second, however far they go.
class BulletCharacterParabola final : public BulletCharacter {
private:
    void OnLaunch() override;
    void Fly() override;

    float Height = 0;
    float Speed = 0;
};

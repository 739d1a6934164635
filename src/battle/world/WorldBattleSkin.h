// The world's backdrop: two looks for each world and a golden one, whose skies fade into each other.
#pragma once

#include "battle/stage/BaseBattleSkin.h"

class Image;

class WorldBattleSkin final : public BaseBattleSkin {
public:
    static constexpr int kEldorado = -1;

    // The golden look lasts until the next OnEnter.
    void OnEnterEldorado();

private:
    void Bind(Binder& bind) override;
    void OnRenewalSkin(std::string_view resourceKey) override;
    void OnRenewalEldoradoSkin();
    void OnSkyEffect(int index) override;
    Node* SkyOf(int index) const;

    Ref<Image> SpriteCenterFloor;
    // Each on the left and on the right.
    std::vector<Ref<Image>> SpriteFloors1;
    std::vector<Ref<Image>> SpriteFloors2;
    std::vector<Ref<Node>> SpriteSkys;
    Ref<Node> GoEldoradoSkin;
    Ref<Node> SpriteEldoradoSky;
};

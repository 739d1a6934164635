// A boss challenge's backdrop: the looks of the worlds, whose skies fade into each other.
#pragma once

#include "battle/stage/BaseBattleSkin.h"

class Image;

class BossChallengeBattleSkin final : public BaseBattleSkin {
private:
    void Bind(Binder& bind) override;
    void OnRenewalSkin(std::string_view resourceKey) override;
    void OnSkyEffect(int index) override;
    Node* SkyOf(int index) const;

    Ref<Image> SpriteCenterFloor;
    Ref<Image> SpriteLeftFloor1, SpriteLeftFloor2, SpriteRightFloor1, SpriteRightFloor2;
    std::vector<Ref<Node>> SpriteSkys;
};

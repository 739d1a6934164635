// The raid's backdrop: one look for each raid field, with its sky and the floors of its one side.
#pragma once

#include "battle/stage/BaseBattleSkin.h"

class Image;

// XML: GoSkins, SpriteSky, SpriteCenterFloor, SpriteLeftFloor1, SpriteLeftFloor2.
class RaidBattleSkin final : public BaseBattleSkin {
private:
    void Bind(Binder& bind) override;
    void OnRenewalSkin(std::string_view resourceKey) override;
    // The raid's sky changes with its look, without a fade.
    void OnSkyEffect(int) override {}

    Ref<Image> SpriteSky, SpriteCenterFloor, SpriteLeftFloor1, SpriteLeftFloor2;
};

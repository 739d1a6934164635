/*
 * Puts the sprites of the chosen raid look on the sky and the three floor images bound from the
 * scene.
 */
#include "modes/raid/RaidBattleSkin.h"

#include "data/DataManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(RaidBattleSkin);

void RaidBattleSkin::Bind(Binder& bind) {
    BaseBattleSkin::Bind(bind);
    bind.Field("SpriteSky", SpriteSky);
    bind.Field("SpriteCenterFloor", SpriteCenterFloor);
    bind.Field("SpriteLeftFloor1", SpriteLeftFloor1);
    bind.Field("SpriteLeftFloor2", SpriteLeftFloor2);
}

void RaidBattleSkin::OnRenewalSkin(std::string_view resourceKey) {
    const ResourceRaidSkinData* resource = DataManager::GetResourceRaidSkinData(resourceKey);
    // An unknown key leaves the former look in place, since no sprite has been touched yet.
    if (!resource) return;
    SpriteSky->SetSprite(resource->SpriteSky);
    SpriteCenterFloor->SetSprite(resource->SpriteCenterFloor);
    SpriteLeftFloor1->SetSprite(resource->SpriteFloor1);
    SpriteLeftFloor2->SetSprite(resource->SpriteFloor2);
}

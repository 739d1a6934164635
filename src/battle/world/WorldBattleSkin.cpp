/*
 * Dresses the world's backdrop by swapping floor sprites from a resource row and fading from the
 * current sky to the next. The golden look has an index outside the sky list, and curIndex tells
 * which sky is showing.
 */
#include "battle/world/WorldBattleSkin.h"

#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(WorldBattleSkin);

void WorldBattleSkin::Bind(Binder& bind) {
    BaseBattleSkin::Bind(bind);
    bind.Field("SpriteCenterFloor", SpriteCenterFloor);
    bind.Field("SpriteFloors1", SpriteFloors1);
    bind.Field("SpriteFloors2", SpriteFloors2);
    bind.Field("SpriteSkys", SpriteSkys);
    bind.Field("GoEldoradoSkin", GoEldoradoSkin);
    bind.Field("SpriteEldoradoSky", SpriteEldoradoSky);
}

void WorldBattleSkin::OnEnterEldorado() {
    // A repeated call would otherwise start the fade again.
    if (curIndex == kEldorado) return;
    OnRenewalEldoradoSkin();
    // Must run before curIndex changes, because it takes the sky to fade out from there.
    OnSkyEffect(kEldorado);
    curIndex = kEldorado;
}

void WorldBattleSkin::OnRenewalEldoradoSkin() {
    ShowScenery(kEldorado);
    OnRenewalSkin("Eldorado");
}

void WorldBattleSkin::OnRenewalSkin(std::string_view resourceKey) {
    const ResourceBattleSkinData* resource = DataManager::GetResourceBattleSkinData(resourceKey);
    // An unknown key leaves the floors as they were.
    if (!resource) return;
    SpriteCenterFloor->SetSprite(resource->SpriteCenterFloor);
    for (Image* floor : SpriteFloors1) floor->SetSprite(resource->SpriteFloor1);
    for (Image* floor : SpriteFloors2) floor->SetSprite(resource->SpriteFloor2);
}

void WorldBattleSkin::OnSkyEffect(int index) {
    GoEldoradoSkin->SetActive(index == kEldorado);
    std::vector<Node*> skies{SpriteEldoradoSky};
    for (Node* sky : SpriteSkys) skies.push_back(sky);
    CrossFadeSky(SkyOf(curIndex), SkyOf(index), skies);
}

// kEldorado is -1 and so out of range, which leads to the golden sky.
Node* WorldBattleSkin::SkyOf(int index) const {
    return Util::OutOfRange(index, SpriteSkys) ? SpriteEldoradoSky : SpriteSkys[index];
}

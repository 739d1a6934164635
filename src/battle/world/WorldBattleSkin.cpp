#include "battle/world/WorldBattleSkin.h"

#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(WorldBattleSkin);

namespace {
constexpr int kFrontSkyOrder = -10;
constexpr int kBackSkyOrder = -11;
constexpr float kSkyFadeSeconds = 3;
}  // namespace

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
    if (curIndex == kEldorado) return;
    OnRenewalEldoradoSkin();
    OnSkyEffect(kEldorado);
    curIndex = kEldorado;
}

void WorldBattleSkin::OnRenewalEldoradoSkin() {
    ShowScenery(kEldorado);
    OnRenewalSkin("Eldorado");
}

void WorldBattleSkin::OnRenewalSkin(std::string_view resourceKey) {
    const ResourceBattleSkinData* resource = DataManager::GetResourceBattleSkinData(resourceKey);
    if (!resource) return;
    SpriteCenterFloor->SetSprite(resource->SpriteCenterFloor);
    for (Image* floor : SpriteFloors1) floor->SetSprite(resource->SpriteFloor1);
    for (Image* floor : SpriteFloors2) floor->SetSprite(resource->SpriteFloor2);
}

void WorldBattleSkin::OnSkyEffect(int index) {
    GoEldoradoSkin->SetActive(index == kEldorado);
    Node* oldSky = SkyOf(curIndex);
    Node* newSky = SkyOf(index);

    // A fade still under way is cut short: it would end by hiding a sky that may be the new one.
    for (int look = kEldorado; look < std::ssize(SpriteSkys); ++look) {
        Node* sky = SkyOf(look);
        Tweens::Kill(sky);
        sky->SetAlpha(1);
        sky->SetActive(sky == oldSky || sky == newSky);
    }
    oldSky->SetSortingOrder(kFrontSkyOrder);
    newSky->SetSortingOrder(kBackSkyOrder);
    Tweens::Fade(oldSky, 0, kSkyFadeSeconds).OnComplete([oldSky, newSky] {
        oldSky->SetActive(false);
        newSky->SetSortingOrder(kFrontSkyOrder);
    });
}

Node* WorldBattleSkin::SkyOf(int index) const {
    return Util::OutOfRange(index, SpriteSkys) ? SpriteEldoradoSky : SpriteSkys[index];
}

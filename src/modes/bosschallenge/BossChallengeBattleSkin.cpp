#include "modes/bosschallenge/BossChallengeBattleSkin.h"

#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(BossChallengeBattleSkin);

namespace {
constexpr int kFrontSkyOrder = -10;
constexpr int kBackSkyOrder = -11;
constexpr float kSkyFadeSeconds = 3;
}  // namespace

void BossChallengeBattleSkin::Bind(Binder& bind) {
    BaseBattleSkin::Bind(bind);
    bind.Field("SpriteCenterFloor", SpriteCenterFloor);
    bind.Field("SpriteLeftFloor1", SpriteLeftFloor1);
    bind.Field("SpriteLeftFloor2", SpriteLeftFloor2);
    bind.Field("SpriteRightFloor1", SpriteRightFloor1);
    bind.Field("SpriteRightFloor2", SpriteRightFloor2);
    bind.Field("SpriteSkys", SpriteSkys);
}

void BossChallengeBattleSkin::OnRenewalSkin(std::string_view resourceKey) {
    const ResourceBattleSkinData* resource = DataManager::GetResourceBattleSkinData(resourceKey);
    if (!resource) return;
    SpriteCenterFloor->SetSprite(resource->SpriteCenterFloor);
    SpriteLeftFloor1->SetSprite(resource->SpriteFloor1);
    SpriteRightFloor1->SetSprite(resource->SpriteFloor1);
    SpriteLeftFloor2->SetSprite(resource->SpriteFloor2);
    SpriteRightFloor2->SetSprite(resource->SpriteFloor2);
}

void BossChallengeBattleSkin::OnSkyEffect(int index) {
    if (index == curIndex) return;
    Node* oldSky = SkyOf(curIndex);
    Node* newSky = SkyOf(index);

    // A fade still under way is cut short: it would end by hiding a sky that may be the new one.
    for (Node* sky : SpriteSkys) {
        Tweens::Kill(sky);
        sky->SetAlpha(1);
        sky->SetActive(sky == oldSky || sky == newSky);
    }
    oldSky->SetSortingOrder(kFrontSkyOrder);
    newSky->SetSortingOrder(kBackSkyOrder);
    Tweens::Fade(oldSky, 0, kSkyFadeSeconds).OnComplete([oldSky, newSky] {
        oldSky->SetActive(false);
        oldSky->SetAlpha(1);
        newSky->SetSortingOrder(kFrontSkyOrder);
    });
}

// The first sky stands in for a look that has none.
Node* BossChallengeBattleSkin::SkyOf(int index) const {
    return Util::OutOfRange(index, SpriteSkys) ? SpriteSkys.front() : SpriteSkys[index];
}

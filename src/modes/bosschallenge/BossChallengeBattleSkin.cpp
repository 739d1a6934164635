/*
 * Dresses the boss challenge's scene in one world's floors and fades between its skies. The floor
 * sprites come from a resource row and are swapped at once, while the skies are nodes bound from
 * the scene and picked by index.
 */
#include "modes/bosschallenge/BossChallengeBattleSkin.h"

#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(BossChallengeBattleSkin);

void BossChallengeBattleSkin::Bind(Binder& bind) {
    BaseBattleSkin::Bind(bind);
    bind.Field("SpriteCenterFloor", SpriteCenterFloor);
    bind.Field("SpriteLeftFloor1", SpriteLeftFloor1);
    bind.Field("SpriteLeftFloor2", SpriteLeftFloor2);
    bind.Field("SpriteRightFloor1", SpriteRightFloor1);
    bind.Field("SpriteRightFloor2", SpriteRightFloor2);
    bind.Field("SpriteSkys", SpriteSkys);
}

// Left and right share their sprites, so a row needs three for the five floor pieces. An unknown
// key returns before the first is set and leaves the floors as they were.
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
    // Without this, asking again for the current sky would fade it into itself.
    if (index == curIndex) return;
    CrossFadeSky(SkyOf(curIndex), SkyOf(index), {SpriteSkys.begin(), SpriteSkys.end()});
}

// The first sky stands in for a look that has none.
Node* BossChallengeBattleSkin::SkyOf(int index) const {
    return Util::OutOfRange(index, SpriteSkys) ? SpriteSkys.front() : SpriteSkys[index];
}

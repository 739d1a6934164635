/*
 * Switches a battlefield between its looks by index. Scenery is toggled here, while floors and sky
 * are left to the subclass, for which CrossFadeSky is a helper.
 */
#include "battle/stage/BaseBattleSkin.h"

#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"

namespace {
constexpr int kFrontSkyOrder = -10;
constexpr int kBackSkyOrder = -11;
constexpr float kSkyFadeSeconds = 3;
}  // namespace

void BaseBattleSkin::Bind(Binder& bind) {
    bind.Field("GoSkins", GoSkins);
}

void BaseBattleSkin::OnEnter(int index) {
    if (index == curIndex) return;
    OnRenewalSkin(index);
    OnSkyEffect(index);
    // Stored last, so the hooks above can still read the look being left. It starts at 0, so
    // entering look 0 first changes nothing.
    curIndex = index;
}

void BaseBattleSkin::OnRenewalSkin(int index) {
    ShowScenery(index);
    OnRenewalSkin(std::to_string(index));
}

void BaseBattleSkin::ShowScenery(int index) {
    for (int i = 0; i < std::ssize(GoSkins); ++i) GoSkins[i]->SetActive(i == index);
}

void BaseBattleSkin::CrossFadeSky(Node* oldSky, Node* newSky, const std::vector<Node*>& skies) {
    for (Node* sky : skies) {
        Tweens::Kill(sky);
        // A fade that was cut short leaves its sky half transparent, so full opacity is restored
        // before the new fade.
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

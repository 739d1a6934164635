/*
 * Fills the base's scene list with an empty opening scene, the man's animation and the closing
 * shutter. The sign has no scene of its own: its drop is chained to the end of the shutter's
 * tween.
 */
#include "tutorial/prologue/chapters/BankruptcyChapter.h"

#include "TableKeys/Localize.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "tutorial/prologue/actors/BasePrologueActor.h"

REGISTER_COMPONENT(BankruptcyChapter);

namespace {

constexpr float kShutterSeconds = 1;
constexpr float kSignSeconds = 0.5f;
constexpr float kSignStartScale = 2;
// The sign hangs crooked once it has fallen.
constexpr float kSignTilt = 10;

}  // namespace

void BankruptcyChapter::Bind(Binder& bind) {
    BaseChapter::Bind(bind);
    bind.Field("shutterTransform", shutterTransform);
    bind.Field("signTransform", signTransform);
    bind.Field("manActor", manActor);
    bind.Field("signTMP", signTMP);
}

void BankruptcyChapter::Init() {
    BaseChapter::Init();
    signTMP->SetLabel(TableKeys::Localize_Popup18);
    scenes.emplace_back(nullptr, 0, true);
    scenes.emplace_back([this] { SceneSadMan(); }, 2, true);
    // The shutter's 1 second and the sign's 0.5 both fit within this wait of 2.
    scenes.emplace_back([this] { SceneShutter(); }, 2, true);
}

void BankruptcyChapter::SceneSadMan() {
    manActor->ReadyAction();
}

void BankruptcyChapter::SceneShutter() {
    Tweens::LocalMoveY(shutterTransform.Get(), 0, kShutterSeconds)
        .SetEase(Ease::OutBounce)
        .OnComplete([sign = signTransform] {
            // The callback comes a second later, when the sign may be gone.
            if (!sign) return;
            sign->SetActive(true);
            // Starting at twice its size and shrinking to 1 makes the sign seem to fall onto the
            // shutter, while it turns to its tilt in the same half second.
            sign->SetLocalScale(kSignStartScale);
            Tweens::Scale(sign.Get(), 1, kSignSeconds).SetEase(Ease::OutBounce);
            Tweens::Rotate(sign.Get(), kSignTilt, kSignSeconds).SetEase(Ease::OutCirc);
        });
}

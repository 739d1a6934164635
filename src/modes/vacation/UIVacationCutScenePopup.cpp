/*
 * Plays a fixed sequence on two pictures, an aeroplane and a slider, then closes itself behind a
 * fade. OnEnter prepares the pictures from factoryUnlockCount, so that count has to be set before
 * the popup is entered. OnRenewal starts CorCutScene, which drives the rest by waiting between
 * calls to StartZoom and MoveAirplane. The close lock set on entering is lifted in the fade's
 * callback, once the screen is covered.
 */
#include "modes/vacation/UIVacationCutScenePopup.h"

#include "engine/base/Time.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/framework/overlays/UIFade.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UICutSceneImages);
REGISTER_COMPONENT(UIVacationCutScenePopup);

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kRestScale = 0.8f;
constexpr float kZoomScale = 0.9f;
constexpr float kZoomSeconds = 1;
// Matches the waits in CorCutScene: 2.5 + 0.5 + 0.5 + 2.5 + 1 = 7, so the slider runs out as the
// fade is asked for. Change one of those times and this one has to follow.
constexpr float kSliderSeconds = 7;
constexpr float kLightSeconds = 0.5f;
constexpr float kFlightSeconds = 2.5f;
constexpr float kBetweenSeconds = 0.5f;
constexpr float kLastHoldSeconds = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kCoveredSeconds = 1;
constexpr float kFlightMargin = 50;
constexpr float kClimbShare = 0.2f;
constexpr float kClimbDegrees = 10;

}  // namespace

void UICutSceneImages::Bind(Binder& bind) {
    bind.Field("ImageBG", ImageBG);
    bind.Field("ImageCharacter", ImageCharacter);
}

void UIVacationCutScenePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("RectAirPlane", RectAirPlane);
    bind.Field("ImageAirPlane", ImageAirPlane);
    bind.Field("CutScene1", CutScene1);
    bind.Field("CutScene2", CutScene2);
    bind.Field("SliderPrograss", SliderPrograss);
}

UIVacationCutScenePopup* UIVacationCutScenePopup::SetFactoryUnlockCount(int count) {
    factoryUnlockCount = count;
    return this;
}

void UIVacationCutScenePopup::Initialize() {
    UIBasePopup::Initialize();
    KillRoutines();
    SliderPrograss->SetValue(1);
    ImageAirPlane->SetActive(false);
}

void UIVacationCutScenePopup::OnEnter() {
    UIBasePopup::OnEnter();
    SetCloseLock(true);
    for (UICutSceneImages* picture : {CutScene1.Get(), CutScene2.Get()}) {
        // Figures are shown from the front of the list: a count of 3 shows figures 0 to 2 and
        // hides the rest. Both pictures start small and grey.
        for (int i = 0; i < std::ssize(picture->ImageCharacter); ++i) {
            picture->ImageCharacter[i]->SetActive(i < factoryUnlockCount);
        }
        picture->GetNode()->SetLocalScale(kRestScale);
        SetBlackWhite(*picture, 0);
    }
}

// Tints from grey at 0 to full colour at 1; a ratio of 0.5 gives 0.75 in each colour channel.
// Ratios outside that range are clamped.
void UIVacationCutScenePopup::SetBlackWhite(UICutSceneImages& picture, float ratio) const {
    const Color color = Lerp(kGrey, Color::White(), Clamp01(ratio));
    picture.ImageBG->SetColor(color);
    // The unlock count may be larger than the number of figures in the picture, so the smaller of
    // the two bounds the loop.
    const int count = std::min<int>(factoryUnlockCount, std::ssize(picture.ImageCharacter));
    for (int i = 0; i < count; ++i) picture.ImageCharacter[i]->SetColor(color);
}

// Starts two effects side by side: the scale, which takes kZoomSeconds whatever the duration
// passed, and the tint, which takes that duration. The old scale tween is killed first so that two
// do not pull on one node. The routine's key is the node's name, so the two pictures need
// different names to have keys of their own.
void UIVacationCutScenePopup::StartZoom(UICutSceneImages& picture, float duration, PlayType playType) {
    const bool isIn = playType == PlayType::play;
    Tweens::Kill(picture.GetNode());
    Tweens::Scale(picture.GetNode(), isIn ? kZoomScale : kRestScale, kZoomSeconds).SetEase(Ease::OutElastic);
    picture.GetNode()->SetAsLastSibling();
    Rerun(Colour(&picture, duration, playType), picture.GetNode()->Name());
}

Routine UIVacationCutScenePopup::Colour(UICutSceneImages* picture, float duration, PlayType playType) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        const float ratio = elapsed / duration;
        SetBlackWhite(*picture, playType == PlayType::play ? ratio : 1 - ratio);
        co_await NextFrame();
    }
    // The loop leaves before it draws the final ratio, so the end colour is set here exactly. This
    // also covers a duration of zero, where the loop never runs.
    SetBlackWhite(*picture, playType == PlayType::play ? 1 : 0);
}

void UIVacationCutScenePopup::MoveAirplane(bool isLeftDirection, float duration) {
    Node* plane = ImageAirPlane->GetNode();
    plane->SetActive(true);
    plane->SetSiblingIndex(2);
    Tweens::Kill(plane);
    // It starts beyond one side of its band and leaves beyond the other, climbing as it flies right.
    const float reach = (RectAirPlane->Size().x + plane->Size().x) / 2 + kFlightMargin;
    const float direction = isLeftDirection ? -1.0f : 1.0f;
    // The image is used as it is for flying left, and mirrored for flying right.
    plane->SetLocalScale({isLeftDirection ? 1.0f : -1.0f, 1});
    plane->SetLocalRotation(isLeftDirection ? 0 : kClimbDegrees);
    plane->SetAnchoredPosition({-direction * reach, 0});
    const float climb = isLeftDirection ? 0 : kClimbShare * RectAirPlane->Size().y;
    Tweens::AnchorMove(plane, {direction * reach, climb}, duration)
        .SetEase(Ease::InCubic)
        .OnComplete([plane = Ref(plane)] {
            if (plane) plane->SetActive(false);
        });
}

void UIVacationCutScenePopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    Rerun(CorCutScene(), "CutScene");
}

Routine UIVacationCutScenePopup::CorCutScene() {
    // Runs alongside the waits below, not before them.
    Tweens::Value(this, 1, 0, kSliderSeconds, [slider = SliderPrograss](float value) {
        if (slider) slider->SetValue(value);
    });
    StartZoom(*CutScene1, kLightSeconds, PlayType::play);
    MoveAirplane(false, kFlightSeconds);
    co_await Seconds(kFlightSeconds);
    StartZoom(*CutScene1, kLightSeconds, PlayType::reverse);
    co_await Seconds(kBetweenSeconds);
    StartZoom(*CutScene2, kLightSeconds, PlayType::play);
    co_await Seconds(kBetweenSeconds);
    MoveAirplane(true, kFlightSeconds);
    co_await Seconds(kFlightSeconds);
    StartZoom(*CutScene2, kLightSeconds, PlayType::reverse);
    co_await Seconds(kLastHoldSeconds);
    UIManager::Instance()
        ->ShowFade(kFadeSeconds, kFadeSeconds, kCoveredSeconds, 1, 1, 1)
        ->OnFadeInCallback([popup = Ref(this)] {
            // The popup can disappear while the fade comes in. The lock has to go before
            // ClosePopup, since it has held since OnEnter.
            if (!popup) return;
            popup->SetCloseLock(false);
            popup->ClosePopup();
        });
}

/*
 * Plays a clip in the skin that fits the gear's rate, then opens UIGetGearPopup with the same gear
 * and closes itself. SetData must come before OnEnter, which starts the timed routine. That
 * routine counts frames and does not watch the clip, so a clip of another length needs
 * kFramesOfBox changed with it.
 */
#include "progression/gear/UIGetMysteryPopup.h"

#include "data/state/booster/GearData.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "progression/gear/UIGetGearPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIGetMysteryPopup);

namespace {
constexpr std::string_view kOpenTag = "MysteryOpen";
constexpr std::string_view kClipName = "gear";
// As long as the box's clip: the gear's reveal takes over as the lid flies off.
constexpr int kFramesOfBox = 70;
constexpr int kFramesUntilGone = 2;

struct GearName {
    int rate;
    std::string_view skin;
};
constexpr GearName kGearNames[] = {{2, "gear2"},    {5, "gear5"},      {10, "gear10x"},  {20, "gear20x"},
                                   {50, "gear50x"}, {100, "gear100x"}, {200, "gear200x"}};
}  // namespace

// A listed rate gives its skin, so 10 gives "gear10x"; another gives its bare number, so 30 gives
// "30".
std::string UIGetMysteryPopup::SkinName(int rate) {
    for (const GearName& name : kGearNames) {
        if (name.rate == rate) return std::string(name.skin);
    }
    return std::to_string(rate);
}

void UIGetMysteryPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("IconGear", IconGear);
}

void UIGetMysteryPopup::Awake() {
    IdleAnimation = IconGear->FindAnimation(kClipName);
}

UIGetMysteryPopup* UIGetMysteryPopup::SetData(std::shared_ptr<GearData> data) {
    IconGear->ClearTrack();
    gearData = std::move(data);
    IconGear->SetSkin(SkinName(gearData->rate));
    IconGear->SetAnimation(IdleAnimation, false);
    return this;
}

// Locked until the hand-over, so that the back key cannot leave the reveal to open over whatever comes next.
void UIGetMysteryPopup::OnEnter() {
    UIBasePopup::OnEnter();
    SetCloseLock(true);
    Rerun(Open(), kOpenTag);
}

Routine UIGetMysteryPopup::Open() {
    // The reveal opens after 70 frames and this popup starts to close 2 frames later, so the
    // reveal is already there when the box goes.
    co_await Frames(kFramesOfBox);
    OnEffect();
    co_await Frames(kFramesUntilGone);
    SetCloseLock(false);
    ClosePopup();
}

void UIGetMysteryPopup::OnEffect() {
    UIPopupManager::Instance()->AddPopup<UIGetGearPopup>()->SetData(gearData)->OnBuild();
    IconGear->ClearTrack();
}

/*
 * Draws one automaton's figures and plays the cheer that follows an upgrade. Show reads the record
 * afresh and chooses between the upgrade button and the max mark. The effect runs as a tagged
 * routine that calls back partway through, which is when the owner redraws the figures; a new
 * effect first clears away the previous one.
 */
#include "factory/merge/automation/UIAutoMergePopupFrame.h"

#include "core/UtilText.h"
#include "data/state/merge/MergeData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "factory/merge/automation/Automaton.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/effects/DramaticBurst.h"

#include "TableKeys/Localize.h"

REGISTER_COMPONENT(UIAutoMergePopupFrame);

namespace {
constexpr std::string_view kEffectTag = "UpgradeEffect";
// Speeds up the skeleton's clip alone; the waits below are in plain seconds and do not shrink with
// it.
constexpr float kCheerSpeed = 1.4f;
constexpr float kBeatSeconds = 0.05f;
constexpr float kCheerSeconds = 1;
constexpr float kFadeSeconds = 0.3f;
constexpr float kLevelPunch = 0.3f;
constexpr float kFramePunch = 0.1f;
constexpr float kPunchSeconds = 0.5f;

void Punch(Node* node, float amount) {
    Tweens::PunchScale(node, Vec2(amount), kPunchSeconds, 1, 1);
}
}  // namespace

// Also used by the level-up popup, so both places show a change of period in the same form, with
// the new value in green.
std::string GetPeriodChangeText(float seconds, float nextSeconds) {
    return Format("{0} > <color=#18FF00>{1}</color>", Util::GetSecondsText(seconds, "0.0"),
                  Util::GetSecondsText(nextSeconds, "0.0"));
}

// Stops the routine and the fade before hiding the skeleton. A fade left running would hide the
// skeleton on completion, in the middle of the next cheer.
void UIAutoMergePopupFrame::Initialize() {
    KillRoutines(kEffectTag);
    Tweens::Kill(SkeletonView);
    SkeletonView->SetActive(false);
}

void UIAutoMergePopupFrame::Show(const Automaton& automaton) {
    using namespace GameData_AutoMergeData_Extensions;
    AutoMergeData& data = automaton.Data();
    const bool isMaxLevel = IsMaxLevel(data);
    const float seconds = GetCurrentDuration(data);

    TextName->SetLabel(automaton.nameKey);
    TextDesc->SetLabel(automaton.descriptionKey);
    ImageIcon->SetSprite(automaton.icon);
    // At the last level there is no next duration to compare with, so the current one stands
    // alone.
    TextAbility->SetText(isMaxLevel ? Util::GetSecondsText(seconds, "0.0")
                                    : GetPeriodChangeText(seconds, GetNextLevelDuration(data)));
    TextLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_LevelShort), data.level));
    TextPrice->SetText(ToText(GetUpgradePrice(data)));
    // The button and the max mark exclude each other, so no upgrade can be tapped from this frame
    // at the last level.
    GoUpgradeButton->SetActive(!isMaxLevel);
    GoMaxButton->SetActive(isMaxLevel);
}

void UIAutoMergePopupFrame::OnUpgradeEffect(Method::FunctionVoid callback) {
    // Clears an effect still under way, so quick upgrades in a row restart the cheer instead of
    // overlapping.
    Initialize();
    Run(CorUpgradeEffect(std::move(callback)), kEffectTag);
}

void UIAutoMergePopupFrame::Bind(Binder& bind) {
    bind.Field("SkeletonView", SkeletonView);
    bind.Field("TextName", TextName);
    bind.Field("TextDesc", TextDesc);
    bind.Field("TextAbility", TextAbility);
    bind.Field("TextLevel", TextLevel);
    bind.Field("ButtonUpgrade/Label", TextPrice);
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("EffectFrame", GoEffectFrame);
    bind.Field("ButtonUpgrade", GoUpgradeButton);
    bind.Field("MaxMark", GoMaxButton);
}

Routine UIAutoMergePopupFrame::CorUpgradeEffect(Method::FunctionVoid callback) {
    SkeletonView->SetActive(true);
    // The skeleton is active but transparent for the first 0.05 seconds, while its clip has
    // already begun, and then becomes visible.
    SkeletonView->SetAlpha(0);
    SkeletonView->SetTimeScale(kCheerSpeed);
    SkeletonView->SetAnimation("hero", false);
    co_await Seconds(kBeatSeconds);
    SkeletonView->SetAlpha(1);
    co_await Seconds(kBeatSeconds);

    Punch(TextLevel->GetNode(), kLevelPunch);
    Punch(GoEffectFrame, kFramePunch);
    DramaticLevelup::CallDramatic(GoEffectFrame->Position());
    // Called 0.1 seconds in, together with the punches and the burst. A routine killed before this
    // point does not call back.
    callback();
    co_await Seconds(kCheerSeconds);

    // The fade starts 1.1 seconds in and takes 0.3, so the skeleton is switched off after about
    // 1.4 seconds, ready for the next cheer.
    Tweens::Fade(SkeletonView.Get(), 0, kFadeSeconds).OnComplete([this] { SkeletonView->SetActive(false); });
}

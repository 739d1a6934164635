/*
 * Shows what a vacation brought, one line after another, and holds the popup locked until its
 * button is pressed. Initialize hides the frames and resets the lines, the setters fill in the
 * lines that apply, and OnRenewal starts the reveal. The setters have to run before OnRenewal,
 * since it asks the relic lines whether they are shown. The popup grants nothing itself.
 */
#include "modes/vacation/UIVacationRewardPopup.h"

#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/relic/RelicData.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"
#include "ui/framework/widgets/UIItemIconNText.h"

REGISTER_COMPONENT(UIVacationRewardPopup);

namespace {

constexpr float kCheerSeconds = 1.3f;
constexpr float kLineSeconds = 0.35f;

// The owned relic of that effect, or null.
const RelicData* OwnedRelic(eRelicEffectType effect) {
    const auto relic = DataManager::GameData().GetRelic(effect);
    return relic && relic->TableData() && GameData_Relic_Extensions::IsValid(*relic) ? relic.get() : nullptr;
}

void ShowRelicLine(UIItemIconNTextMulti& line, const RelicData& relic, int amount) {
    line.SetImage(0, ResourceManager::GetSprite(relic.TableData()->IconNameDisable));
    line.SetText(1, Format("+{0}", amount));
    line.SetShow();
}

}  // namespace

void UIVacationRewardPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("SkeletonView", SkeletonView);
    bind.Field("TextTitle", TextTitle);
    bind.Field("UIINMedal", UIINMedal);
    bind.Field("UIINGold", UIINGold);
    bind.Field("UIITMRelicStage", UIITMRelicStage);
    bind.Field("UIITMRelicFactory", UIITMRelicFactory);
    bind.Field("GoEffectFrame", GoEffectFrame);
    bind.Field("GoButtonFrame", GoButtonFrame);
    bind.Field("GoRelicFrame", GoRelicFrame);
    bind.Field("GoRelicLayoutSpaceElems", GoRelicLayoutSpaceElems);
    bind.Action("OnOkClick", &UIVacationRewardPopup::OnOkClick);
}

UIVacationRewardPopup* UIVacationRewardPopup::SetMedal(std::uint64_t medal) {
    UIINMedal->SetText(Util::GetCurrencyText(medal));
    UIINMedal->SetShow();
    return this;
}

UIVacationRewardPopup* UIVacationRewardPopup::SetGold(const Infinite& gold) {
    UIINGold->SetText(Util::GetCurrencyText(gold, 0));
    UIINGold->SetShow();
    return this;
}

// Leaves the line untouched without the relic or with a stage of 0 or less, so the reveal skips
// it.
UIVacationRewardPopup* UIVacationRewardPopup::SetRelicStage(int stage) {
    if (const RelicData* relic = OwnedRelic(eRelicEffectType::VacationStage); relic && stage > 0) {
        ShowRelicLine(*UIITMRelicStage, *relic, stage);
    }
    return this;
}

UIVacationRewardPopup* UIVacationRewardPopup::SetRelicFactoryLevel(int level) {
    // The threshold is 1 here, not 0 as for the stage: a level of 1 shows no line, and a level of
    // 2 shows +2.
    if (const RelicData* relic = OwnedRelic(eRelicEffectType::VacationFactoryLevelIncrease); relic && level > 1) {
        ShowRelicLine(*UIITMRelicFactory, *relic, level);
    }
    return this;
}

void UIVacationRewardPopup::Initialize() {
    UIBasePopup::Initialize();
    KillRoutines();
    UIINMedal->Inits();
    UIINGold->Inits();
    UIITMRelicStage->Inits();
    UIITMRelicFactory->Inits();
    // CorAnim switches each of these on at its own moment, so a popup shown again has to start
    // with them all off.
    for (Node* part : {AnimatorMainFrame->GetNode(), GoEffectFrame.Get(), GoButtonFrame.Get(), GoRelicFrame.Get()}) {
        part->SetActive(false);
    }
    for (Node* spacer : GoRelicLayoutSpaceElems) spacer->SetActive(false);
}

// Only locks: the reveal shows the frames itself.
void UIVacationRewardPopup::OnEnter() {
    SetCloseLock(true);
}

void UIVacationRewardPopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    Rerun(CorAnim(), "Reveal");
    // The spacers follow the relic lines: one shown line is enough to turn them on, and with none
    // they stay off.
    const bool hasRelics = UIITMRelicStage->IsShow() || UIITMRelicFactory->IsShow();
    for (Node* spacer : GoRelicLayoutSpaceElems) spacer->SetActive(hasRelics);
}

// Each wait sets the pace of the next step. With all four lines shown and both Dramatic calls in
// the first loop returning true, the button arrives after 1.3 + 6 x 0.35 = 3.4 seconds; without
// relics it takes 2.7.
Routine UIVacationRewardPopup::CorAnim() {
    SkeletonView->SetAnimation("hero", false);
    GoEffectFrame->SetActive(true);
    co_await Seconds(kCheerSeconds);
    SkeletonView->SetAnimation("hero2", true);
    AnimatorMainFrame->SetActive(true);
    co_await Seconds(kLineSeconds);
    for (UIItemIconNText* line : {UIINMedal.Get(), UIINGold.Get()}) {
        // The pause is taken only when Dramatic returns true, so a line that returns false costs
        // no time.
        if (line->Dramatic()) co_await Seconds(kLineSeconds);
    }
    for (UIItemIconNTextMulti* line : {UIITMRelicStage.Get(), UIITMRelicFactory.Get()}) {
        if (!line->IsShow()) continue;
        // Switched on inside the loop, so the relic frame stays hidden when neither relic has a
        // line.
        GoRelicFrame->SetActive(true);
        line->Dramatic();
        co_await Seconds(kLineSeconds);
    }
    co_await Seconds(kLineSeconds);
    GoButtonFrame->SetActive(true);
}

void UIVacationRewardPopup::OnLeave() {
    UIBasePopup::OnLeave();
    // Stops a reveal that is still waiting, so it does not go on switching frames after the popup
    // has left.
    KillRoutines();
}

void UIVacationRewardPopup::OnOkClick() {
    // The lock from OnEnter is still on and has to be lifted before the popup can close.
    SetCloseLock(false);
    CloseThen(onOkCallback);
}

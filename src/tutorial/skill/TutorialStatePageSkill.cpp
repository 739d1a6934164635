/*
 * Runs four pages of the skill tutorial on top of the screens they point at. Page 2 turns the tap
 * on its hole into a TutorialSkillClick message, adds the skill that TutorialStateSkill prepared
 * and moves on after the popups. Page 8 swaps the skill screen's bottom row for the tabs and later
 * swaps it back. Pages 9 and 11 need the world screen and close the tutorial without it.
 */
#include "tutorial/skill/TutorialStatePageSkill.h"

#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/NoticeIconTypes.h"
#include "engine/scene/Node.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/states/GameStateManager.h"
#include "progression/skills/UISkillBookEffectPopup.h"
#include "progression/skills/UISkillCard.h"
#include "progression/skills/UISkillGainPopup.h"
#include "progression/skills/UISkillSlot.h"
#include "progression/skills/UIStageStateSkill.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UICutsceneFocus.h"
#include "tutorial/skill/TutorialStateSkill.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"
#include "ui/screens/world/UIStageStateWorld.h"
#include "ui/screens/world/UIStageStateWorldSkill.h"

namespace {

UIStageStateWorld* WorldScreen() {
    return GameStateManager::Instance()->GetUIStage<UIStageStateWorld>();
}

// The skill screen's own bottom row, back and draw, lies where the tab bar would; only one of them shows at a time.
void SetSkillRowShown(bool isShown) {
    auto* screen = GameStateManager::Instance()->GetUIStage<UIStageStateSkill>();
    if (!screen) return;
    for (std::string_view name : {"ButtonBack", "GoButtonSkillDraw"}) {
        if (Node* button = screen->GetNode()->Find(name)) button->SetActive(isShown);
    }
}

void SetTabsShown(bool isShown) {
    if (UIManager::IsValid() && UIManager::Instance()->State) UIManager::Instance()->State->SetTogglesActive(isShown);
}

// The message ends in BaseTutorialState::OnEvent, whose OnClose call lets TutorialStateSkill put
// the player's own lists back before the tutorial closes.
void Close() {
    TutorialManager::Instance()->OnEvent(EventMessage::Create(eMessage::CloseTutorial));
}

}  // namespace

void TutorialStatePageSkill_02::OnPlay() {
    BaseTutorialStatePage::OnPlay();
    UICutsceneFocus* focus = TutorialManager::Instance()->Focus.Get();
    // Stops when no tutorial state is running, so that the hole is not put up over a tutorial that
    // has already ended.
    if (!focus || !TutorialManager::Instance()->RunningState()) return;
    // The hole's tap draws the tutorial's own skill, not one of the screen's.
    focus->Initialize();
    focus->IsCopyButtonEvent(false);
    focus->SetEventMessage(EventMessage::Create(eMessage::TutorialSkillClick));
    focus->OnEnter(*CurrentTableTutorialData);
    // The talk box calls this draw a gift; the button says so too.
    if (auto* screen = GameStateManager::Instance()->GetUIStage<UIStageStateSkill>()) screen->ShowDrawFree();
}

// Left without its draw, which renews the screen itself, the page gives the button its price back.
void TutorialStatePageSkill_02::OnStop() {
    if (!isDrawn) GameStateManager::Instance()->OnRenewal(eGameState::Skill);
}

void TutorialStatePageSkill_02::OnEvent(EventMessage& message) {
    if (message.Id() != eMessage::TutorialSkillClick) return;
    // Set before anything else, so that OnStop skips its own renewal once the draw has happened.
    isDrawn = true;
    if (UICutsceneFocus* focus = TutorialManager::Instance()->Focus.Get()) focus->SetActive(false);
    GameData& game = DataManager::GameData();
    // An owned skill is not added a second time. TutorialStateSkill::OnEnter pointed the current
    // list at the tutorial's copy, so the new skill becomes the player's when the tutorial
    // completes.
    if (!state.originalSkillData && state.newSkillData) game.SkillDataList().push_back(state.newSkillData);
    ++game.userData.skillDrawCount;
    GameStateManager::Instance()->OnRenewal();

    // The popups form a chain: the book effect's completion opens the gain popup, whose finished
    // animation turns the page. Both skills are captured as shared pointers by value, so the
    // callbacks do not depend on this page still existing.
    UIPopupManager::Instance()
        ->AddPopup<UISkillBookEffectPopup>()
        ->OnComplete([newSkill = state.newSkillData, oldSkill = state.originalSkillData] {
            NoticeIconManager::Instance()->OnRenewalNotice({eNoticeIconType::SkillDraw, eNoticeIconType::SkillTab});
            // Without a skill there is no gain popup to turn the page, so it is turned here.
            if (!newSkill) return TutorialManager::Instance()->NextTutorialPage();
            UIPopupManager::Instance()
                ->AddPopup<UISkillGainPopup>()
                ->SetNewSkillData(newSkill)
                ->SetOldSkillData(oldSkill)
                ->OnAnimationCompleteCallback([] { TutorialManager::Instance()->NextTutorialPage(); })
                ->OnOkCallback([] { GameStateManager::Instance()->OnRenewalUIStage(eGameState::WorldMap); })
                ->OnBuild();
        })
        ->OnBuild();
}

void TutorialStatePageSkill_08::OnPlay() {
    // The row and the tabs are switched before the base call, so the tab is already showing when
    // the page starts to play.
    SetSkillRowShown(false);
    SetTabsShown(true);
    BaseTutorialStatePage::OnPlay();
}

// Its tap leads to battle, where the tabs show anyway; the skill screen gets its own row back for the next visit.
void TutorialStatePageSkill_08::OnStop() {
    SetSkillRowShown(true);
    // After the tap to battle the current state is no longer Skill and the tabs stay. They are
    // hidden again if the page ends while the skill screen is still the current one.
    if (DataManager::GameData().CurrentGameState == eGameState::Skill) SetTabsShown(false);
}

void TutorialStatePageSkill_09::OnPlay() {
    UIStageStateWorld* world = WorldScreen();
    // Checked before the unlock starts, so a missing screen closes the tutorial with no
    // celebration begun.
    if (!world) return Close();
    TutorialStatePageUnlock::OnPlay();
    world->GetNode()->SetActive(true);
}

void TutorialStatePageSkill_11::OnPlay() {
    UIStageStateWorld* world = WorldScreen();
    UISkillSlot* first =
        world && world->Skill && !world->Skill->SkillSlot.empty() ? world->Skill->SkillSlot[0].Get() : nullptr;
    UICutsceneFocus* focus = TutorialManager::Instance()->Focus.Get();
    // The hole needs a button to frame and a skill in the slot. With an empty bar or an unfilled
    // first slot the tutorial closes instead of waiting for a tap that has no target.
    if (!first || !first->SkillCard || !first->SkillCard->SkillData || !first->GoButton) return Close();
    if (!focus) return;
    focus->Initialize();
    focus->OnEnter(first->GoButton.Get(), eFocusType::Button);
}

/*
 * Runs the chain of goals. OnGuide builds the state that fits a row and lets it fill the banner,
 * and the messages of the bus then go to that state. When the banner has slid out, its message
 * starts the goal whose number the user data holds by then. Each frame the view is switched with
 * the world state and the dock is moved along with the world screen.
 */
#include "tutorial/guide/UIGuideManager.h"

#include <algorithm>

#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/tables/GameTables.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "flow/states/GameStateManager.h"
#include "tutorial/guide/GuideStates.h"
#include "tutorial/guide/UIGuide.h"
#include "tutorial/guide/UIGuideScroll.h"

REGISTER_COMPONENT(UIGuideManager);

void UIGuideManager::Bind(Binder& bind) {
    bind.Field("Guide", Guide);
    bind.Field("GuideScroll", GuideScroll);
    bind.Field("InView", InView);
    bind.Field("Dock", Dock);
}

void UIGuideManager::Awake() {
    MonoSingletonWithCreateDontDestory::Awake();
    if (Guide) Guide->SetActive(false);
    if (GuideScroll) GuideScroll->SetActive(false);
    // Read once, before LateUpdate first moves the dock. Offsets are added to this position and
    // not to the current one, so they do not pile up from frame to frame.
    if (Dock) dockAtRest = Dock->AnchoredPosition();
}

void UIGuideManager::Update() {
    const bool isWorld = DataManager::GameData().CurrentGameState == eGameState::World;
    if (InView && InView->ActiveSelf() != isWorld) InView->SetActive(isWorld);
}

void UIGuideManager::LateUpdate() {
    const BaseGameState* world = GameStateManager::Instance()->GetUIStageState(eGameState::World);
    if (!Dock || !Guide || !Guide->ActiveInHierarchy() || !world) return;
    // How far the world screen's top edge lies above the view's. With the edge at 7 and the view's
    // top at 5, the dock rises by 2 * kPixelsPerUnit; with the edge below the view's top, the
    // clamp keeps the dock at rest.
    const float scrolled = (world->GetNode()->WorldRect().max.y - Screen::View().max.y) * kPixelsPerUnit;
    const Vec2 position{dockAtRest.x, dockAtRest.y + std::max(scrolled, 0.0f)};
    if (Dock->AnchoredPosition() != position) Dock->SetAnchoredPosition(position);
}

void UIGuideManager::OnGuide(int number) {
    UserData& user = DataManager::UserData();
    // A negative saved number blocks every start, whichever number is asked for.
    if (user.currentGuideNumber < 0) return;
    const TableGuideData* row = GameTables::GetTableGuideData(number);
    if (!row) return;
    // Must be set before OnEnter, which finds its row by this number and not by the argument.
    user.currentGuideNumber = number;
    // A goal showing is replaced as it stands.
    GuideState = CreateGuideState(static_cast<eGuideType>(row->guideType));
    GuideState->OnEnter();
    GuideState->OnShow();
}

// The eight line types share one state and differ only in its class. A type not listed gets the
// plain base, which shows its text but reacts to no message.
std::unique_ptr<BaseGuideState> UIGuideManager::CreateGuideState(eGuideType type) {
    switch (type) {
        case eGuideType::Power: return std::make_unique<GuideStatePower>();
        case eGuideType::Vacation: return std::make_unique<GuideStateVacation>();
        case eGuideType::UserLevel: return std::make_unique<GuideStateUserLevel>();
        case eGuideType::Stage: return std::make_unique<GuideStateStage>();
        case eGuideType::FactoryLineWarrior: return std::make_unique<GuideStateFactoryLine>(eClassType::Sword);
        case eGuideType::FactoryLineArcher: return std::make_unique<GuideStateFactoryLine>(eClassType::Bow);
        case eGuideType::FactoryLineAssassin: return std::make_unique<GuideStateFactoryLine>(eClassType::Dagger);
        case eGuideType::FactoryLineWitch: return std::make_unique<GuideStateFactoryLine>(eClassType::Wand);
        case eGuideType::FactoryLineAxe: return std::make_unique<GuideStateFactoryLine>(eClassType::Axe);
        case eGuideType::FactoryLineGun: return std::make_unique<GuideStateFactoryLine>(eClassType::Pistol);
        case eGuideType::FactoryLineSpear: return std::make_unique<GuideStateFactoryLine>(eClassType::Spear);
        case eGuideType::FactoryLineBomb: return std::make_unique<GuideStateFactoryLine>(eClassType::Boom);
    }
    return std::make_unique<BaseGuideState>();
}

void UIGuideManager::OnEvent(EventMessage& message) {
    // This message and the language change are handled here and are not passed on to the goal.
    if (message.Id() == eMessage::GuideHideComplete) {
        OnNextGuide();
    } else if (message.Id() == eMessage::OnChangeLanguage) {
        Relabel();
    } else if (GuideState) {
        GuideState->OnEvent(message);
    }
}

void UIGuideManager::OnNextGuide() {
    // The met goal noted the next number, or the end of the chain, when it paid.
    OnGuide(DataManager::UserData().currentGuideNumber);
}

// The old goal is cancelled first, which hides the banner. If the saved number is negative or has
// no row, OnGuide returns early and the banner stays hidden.
void UIGuideManager::ReflashGuide() {
    if (GuideState) GuideState->Cancel();
    OnGuide(DataManager::UserData().currentGuideNumber);
}

bool UIGuideManager::IsListening(const EventMessage& message) const {
    // A language change gets through even when nothing counts as showing, since the banner may
    // still carry the text of a retired goal.
    return IsShow() || message.Id() == eMessage::OnChangeLanguage;
}

void UIGuideManager::Relabel() {
    if (!Guide || !Guide->ActiveSelf()) return;
    // Without a current goal, the retired one supplies the text. Only the text is set again, as
    // the jewel count reads the same in every language.
    const BaseGuideState* onBanner = GuideState ? GuideState.get() : retiredState.get();
    if (onBanner) Guide->SetText(onBanner->Text());
}

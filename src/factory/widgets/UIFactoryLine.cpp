/*
 * Ties the parts of one factory line's bar to a shared line record and hands that record on to
 * them. OnEnter stores the record and fills the bar; OnRenewal then redraws it from the same
 * record, so a change to the record shows once OnRenewal runs. The two click actions either pass
 * the hold on to the upgrade button, which does the buying, or open the management popup for this
 * line.
 */
#include "factory/widgets/UIFactoryLine.h"

#include "battle/world/StageStateWorld.h"
#include "core/scene/ResolutionManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "factory/StageWorldFactory.h"
#include "factory/management/UIFactoryLinePopup.h"
#include "factory/widgets/UIFactoryLineInfo.h"
#include "factory/widgets/UIFactoryLineLock.h"
#include "factory/widgets/UIFactoryLineUpgradeButton.h"
#include "flow/ResourceManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "flow/states/GameStateManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIFactoryLine);

namespace {
// Of the sword line.
constexpr int kUpgradeTutorialLevel = 10;
}  // namespace

void UIFactoryLine::Bind(Binder& bind) {
    bind.Field("Info", Info);
    bind.Field("UpgradeButton", UpgradeButton);
    bind.Field("Lock", Lock);
    bind.Field("NoticeMark", NoticeIconManagement);
    bind.Field("ImageClass", ImageClass);
    bind.Action("OnFactoryLineLevelUpClick", &UIFactoryLine::OnFactoryLineLevelUpClick);
    bind.Action("OnFactoryManagementClick", &UIFactoryLine::OnFactoryManagementClick);
}

// The record is stored first, because everything below reads it. The upgrade button gets it even
// for a line not yet bought, since OnRenewal later calls that button without handing it a record.
void UIFactoryLine::OnEnter(std::shared_ptr<::FactoryLineData> data) {
    FactoryLineData = std::move(data);
    GetNode()->SetWidth(ResolutionManager::Instance()->width);
    ImageClass->SetSprite(ResourceManager::GetSpriteClassIcon(FactoryLineData->classType));
    UpgradeButton->OnEnter(FactoryLineData);
    OnRenewal();
}

void UIFactoryLine::OnRenewal() {
    const bool isOpen =
        FactoryDataExtensions::IsBuy(*FactoryLineData) && !UIFactoryLineLock::IsLevelShort(*FactoryLineData);
    // HideInfo only hides the figures. They are still filled in below for an open line, so they
    // are current when shown again.
    Info->SetActive(isOpen && !DataManager::GameData().HideInfo);
    if (isOpen) {
        Info->OnEnter(*FactoryLineData);
        UpgradeButton->OnRenewal();
    }
    // Runs for a bought line too, since the lock itself decides whether its cover is hidden.
    Lock->OnEnter(FactoryLineData);

    NoticeIconManagement->OnRenewal(FactoryDataExtensions::GetNoticeMarkType(*FactoryLineData));
}

void UIFactoryLine::OnFactoryLineLevelUpClick(int count) {
    // False on a release and when gold is short, so the lesson is considered only after levels
    // were really bought.
    if (!UpgradeButton->OnHold(count)) return;
    const GameData& game = DataManager::GameData();
    const bool isTaught =
        game.IsTutorialComplete(eTutorialState::FactoryUpgrade) || game.IsTutorial(eTutorialState::FactoryUpgrade);
    // Reached or passed: the line's popup levels it too, without the lesson, which then comes at this button's next
    // level.
    if (!isTaught && FactoryLineData->classType == eClassType::Sword &&
        FactoryLineData->level >= kUpgradeTutorialLevel) {
        TutorialManager::Instance()->OnTutorial(eTutorialState::FactoryUpgrade, true);
    }
}

void UIFactoryLine::OnFactoryManagementClick() {
    // Captures nothing and looks the stage up when it runs, so it does not depend on this widget
    // still being there when the popup closes.
    const auto onClose = [] {
        auto* world = GameStateManager::Instance()->GetStage<StageStateWorld>();
        if (!world) return;
        world->CheckLevelUpEffect();
        world->Factory->ChangeMachineItemEffect();
        // The popup steps through all the lines, and may have changed the power and the mark of any.
        world->Factory->OnRenewalFactoryLineUI();
    };
    UIPopupManager::Instance()
        ->SetPopup<UIFactoryLinePopup>()
        ->SetState(eGameState::World)
        ->SetFactoryLineData(FactoryLineData)
        ->OnCloseCallback(onClose)
        ->OnBuild();
}

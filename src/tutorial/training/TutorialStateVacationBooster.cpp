#include "tutorial/training/TutorialStateVacationBooster.h"

#include "core/bus/EventManager.h"
#include "core/bus/EventMessage.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/booster/BoosterData.h"
#include "data/tables/records/ProgressTables.h"
#include "factory/booster/UIBoosterPopup.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

constexpr float kBoosterDelaySeconds = 0.5f;

}  // namespace

void TutorialStateVacationBooster::OnPlay() {
    if (CurrentTableTutorialData->pageNum == kBoosterPage) {
        SetPage(std::make_unique<TutorialStatePageVacation_02>());
    } else {
        CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
}

Routine TutorialStatePageVacation_02::CorBooster() {
    co_await Seconds(kBoosterDelaySeconds);
    UserData& user = DataManager::UserData();
    const auto grant = [](BoosterData& booster, eBoosterType type) {
        // A booster that had run out starts again now, as the booster popup's would; its bar counts from here.
        if (!BoosterDataExtensions::IsBooster(booster)) booster.startTime = UtilTime::Now();
        // The length is first set when the booster popup opens; a player who never opened it would be given nothing.
        if (booster.duration <= 0) BoosterDataExtensions::SetBoosterReady(booster);
        BoosterDataExtensions::AddBooster(booster, type);
    };
    grant(user.boosterGold, eBoosterType::Gold);
    grant(user.boosterProduct, eBoosterType::Product);

    EventManager* bus = EventManager::Instance();
    bus->OnEvent(eMessage::OnFactoryLineRenewalAbility);
    bus->OnEvent(EventMessage::Create(eMessage::OnStartBooster).SetInt(eBoosterType::Gold));
    bus->OnEvent(EventMessage::Create(eMessage::OnStartBooster).SetInt(eBoosterType::Product));
    UIPopupManager::Instance()->AddPopup<UIBoosterSuccess>()->OnBuild();
    TutorialManager::Instance()->NextTutorialPage();
}

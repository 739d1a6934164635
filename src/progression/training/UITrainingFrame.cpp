/*
 * Keeps a grid with a card for every training and runs the vacation flow from its button to the
 * reward popup. Entering spawns the cards still missing and then fills them; bus messages later
 * refresh them or rerun the vacation step. A click computes the medals once and hands them by
 * value to three callbacks: the plain and video choices go through the cut scene, the travel
 * choice skips it. The medals are added and saved inside the callback given to the restart, after
 * the reset or the travel payment.
 */
#include "progression/training/UITrainingFrame.h"

#include <algorithm>

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "TableKeys/Sound.h"
#include "core/bus/EventManager.h"
#include "core/pools/SpawnManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/quest/QuestData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "modes/vacation/TimeTravel.h"
#include "modes/vacation/UIVacationCutScenePopup.h"
#include "modes/vacation/UIVacationPopup.h"
#include "modes/vacation/UIVacationRewardPopup.h"
#include "modes/vacation/UIVacationTravelPopup.h"
#include "progression/training/UITrainingCard.h"
#include "progression/training/VacationMedals.h"
#include "tutorial/TutorialFocusObject.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/widgets/DynamicGrid.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

REGISTER_COMPONENT(UITrainingFrame);

using namespace TableKeys;

void UITrainingFrame::Bind(Binder& bind) {
    bind.Field("dynamicGridLayout", dynamicGridLayout);
    bind.Field("ButtonVacation", ButtonVacation);
    bind.Field("TextVacationStage", TextVacationStage);
    bind.Action("OnVacationClick", &UITrainingFrame::OnVacationClick);
}

// Cards come first, because OnRenewal fills just those already in CardList.
void UITrainingFrame::OnEnter() {
    CreateTrainingCard();
    OnRenewal();
}

void UITrainingFrame::CreateTrainingCard() {
    const auto& keys = DataManager::GameData().TrainingKeyList;
    // Starting at CardList.size() lets the page be entered again without duplicates: with 12 cards
    // and 12 keys nothing is spawned, with 14 keys just indices 12 and 13 are.
    for (auto index = CardList.size(); index < keys.size(); ++index) {
        auto* card = SpawnManager::UIPool()->Spawn<UITrainingCard>("UITrainingCard", dynamicGridLayout->Parent);
        // Stops rather than skips, since a card's place in CardList is also the index of its
        // training. A failure at index 5 leaves cards 0 to 4, and the next OnEnter tries again
        // from 5.
        if (!card) break;
        // Numbered from 1 in grid order, so that the tutorial finds the first card and not whichever spawned first.
        TutorialFocusObject::SetNumberAll(*card->GetNode(), static_cast<int>(index) + 1);
        CardList.emplace_back(card);
    }
    dynamicGridLayout->SetCount(static_cast<int>(keys.size()));
    dynamicGridLayout->ForceDynamicGrid();
}

void UITrainingFrame::OnRenewal() {
    const GameData& game = DataManager::GameData();
    // The smaller size bounds both lookups, so a card list cut short by a failed spawn is still
    // filled as far as it goes.
    const auto count = std::min(CardList.size(), game.TrainingKeyList.size());
    for (std::size_t i = 0; i < count; ++i) CardList[i]->OnEnter(game.GetTrainingData(static_cast<int>(i)));

    const int required = VacationMedals::RequiredStage();
    TextVacationStage->SetText(Format(LocalizeManager::Localize(Localize_Training2), required));
    // Reaching the stage is enough: if 50 is required, stage 49 leaves the button dead and stage
    // 50 enables it.
    ButtonVacation->SetInteractable(game.userData.stageData.currentStage >= required);
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::TrainingSubTab);
}

void UITrainingFrame::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        case eMessage::OnTrainingUpgrade:
            // Nothing in the message beyond its id is read, so all cards are redrawn, not just the
            // one that levelled.
            for (UITrainingCard* card : CardList) {
                card->OnRenewal();
                card->OnRenewalNoticeIcon();
            }
            return;
        case eMessage::OnTrainingGain:
            for (UITrainingCard* card : CardList) card->OnRenewalNoticeIcon();
            return;
        // Shares the click path: an open popup gets newly computed medals and callbacks, and if
        // none is open this opens one.
        case eMessage::OnRenewalVacationPopup: return OnVacationClick();
        default: return;
    }
}

void UITrainingFrame::OnVacationClick() {
    const VacationMedals::Reward reward = VacationMedals::Compute();
    UIPopupManager* popups = UIPopupManager::Instance();
    // The search result is kept apart from the popup used, because it decides below between
    // refreshing an open popup and building a new one.
    UIVacationPopup* open = popups->FindPopup<UIVacationPopup>();
    UIVacationPopup* popup = open ? open : popups->SetPopup<UIVacationPopup>();

    popup->SetRewardMedal(reward.rewardMedal, reward.bonusMedal);
    // Travel asks for a second confirmation, and its OK goes straight to CallbackVacation without
    // a cut scene.
    popup->OnTravelCallback([medal = reward.Travel()](UIVacationPopup*) {
        UIPopupManager::Instance()
            ->AddPopup<UIVacationTravelPopup>()
            ->OnOkCallback([medal] { CallbackVacation(medal, true); })
            ->OnBuild();
    });
    popup->OnOkCallback([medal = reward.Total()] { CallbackVacationCutscene(medal, false); });
    // The video amount travels inside the callback handed to the ads call, so the cut scene starts
    // from there and not from the click itself.
    popup->OnConsumCallback([medal = reward.Video()] {
        AdsManager::Instance()->ShowRewardVideoAds([medal] { CallbackVacationCutscene(medal, false); },
                                                   LogEvent_AD_Vacation_Watch);
    });
    if (open) {
        open->OnRenewal();
    } else {
        popup->OnBuild();
    }

    ContentUnlockManager* unlock = ContentUnlockManager::Instance();
    for (const eContentUnlock content : {eContentUnlock::VacationPack, eContentUnlock::TimeTravel}) {
        if (unlock->IsContentUnlockable(content)) unlock->UnlockContent(content);
    }
}

// Grants nothing yet. The medals ride along in the close callback, so the restart begins when the
// cut scene closes.
void UITrainingFrame::CallbackVacationCutscene(std::uint64_t medal, bool isTravel) {
    SoundManager::OnPlay(Sound_BGMMain3);
    SoundManager::SetSFXMute(true);
    const auto& lines = DataManager::UserData().factoryLineDataList;
    const auto bought =
        std::ranges::count_if(lines, [](const auto& line) { return FactoryDataExtensions::IsBuy(*line); });
    UIPopupManager::Instance()
        ->SetPopup<UIVacationCutScenePopup>()
        ->SetFactoryUnlockCount(static_cast<int>(bought))
        ->OnCloseCallback([medal, isTravel] { CallbackVacation(medal, isTravel); })
        ->OnBuild();
}

void UITrainingFrame::CallbackVacation(std::uint64_t medal, bool isTravel) {
    // A travel is paid in the same step as it is granted, behind the fade: a quit keeps both or neither.
    if (isTravel && !TimeTravel::IsLeft()) return;
    // Checked again here because the confirmation popup may have stood open since the amount was
    // computed; returning leaves the game untouched.
    if (isTravel && !TimeTravel::IsAffordable()) return;
    GameManager::Instance()->OnRestartGame(eGameState::World, [medal, isTravel] {
        GameData& game = DataManager::GameData();
        if (isTravel) {
            TimeTravel::Pay();
        } else {
            // The vacation reset belongs to the plain and video choices; a travel pays its price
            // instead.
            game.InitializeVacation();
        }
        // Added after the reset or payment and before the save, so the saved state holds both
        // together.
        GameData_User_Extensions::AddMedal(game.userData, medal);
        DataManager::SaveData(0);
    });

    GameData& game = DataManager::GameData();
    UserData& user = game.userData;
    game.OnEventQuest(eQuestTimingType::Vacation, 0, 0, 1, 1);
    LogManager::SetEvent(LogData::Create(LogEvent_Game_Action_Vacation)
                             .SetParametor({{LogParameterName::VACATION_COUNT, user.vacationCount},
                                            {LogParameterName::ACCRUE_MEDAL, user.accrueMedal}}));
    UIManager::Instance()->State->OnRenewalState(eGameState::World);

    // The highest level among the lines, or 0 without lines: levels 3, 12 and 7 give 12.
    int topLevel = 0;
    for (const auto& line : user.factoryLineDataList) topLevel = std::max(topLevel, line->level);
    UIPopupManager::Instance()
        ->SetPopup<UIVacationRewardPopup>()
        ->SetMedal(medal)
        ->SetGold(user.gold_inf)
        ->SetRelicStage(user.stageData.currentStage)
        ->SetRelicFactoryLevel(topLevel)
        ->OnCloseCallback([] {
            const GameData& game = DataManager::GameData();
            // Read when the popup closes, not when it was built. A vacation count of 0 or 1 still
            // starts the unfinished tutorial, 2 does not.
            if (!game.IsTutorialComplete(eTutorialState::Vacation) && game.userData.vacationCount <= 1) {
                TutorialManager::Instance()->OnTutorial(eTutorialState::Vacation, true);
            }
            // Sent whether or not the tutorial was started.
            EventManager::Instance()->OnEvent(eMessage::GuideVacation);
        })
        ->OnBuild();
}

/*
 * Draws one training and handles its clicks. OnEnter binds the data and its table row, and
 * OnRenewal derives which icon, button and price are visible from lock, level and maximum. Gaining
 * goes from a click through a confirming alert to Gain, which checks again, pays, raises the level
 * and then hands out jewels and notices. Upgrading is left to its own popup, and the card only
 * supplies the training and a callback for when a level was bought.
 */
#include "progression/training/UITrainingCard.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/UtilText.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/training/TrainingData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "flow/states/GameStateManager.h"
#include "progression/training/TrainingActions.h"
#include "progression/training/UITrainingGainPopup.h"
#include "progression/training/UITrainingUpgradePopup.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UITrainingCard);

using namespace GameData_TrainingData_Extensions;

namespace {
constexpr std::string_view kAffordable = "ui_8";
constexpr std::string_view kTooDear = "ui_93";
}  // namespace

void UITrainingCard::Bind(Binder& bind) {
    bind.Field("ButtonBGFrame", ButtonBGFrame);
    bind.Field("ImageBG", ImageBG);
    bind.Field("ImageGainIcon", ImageGainIcon);
    bind.Field("TextGainLevel", TextGainLevel);
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("TextLevel", TextLevel);
    bind.Field("ImageQuestion", ImageQuestion);
    bind.Field("GoButtonLock", GoButtonLock);
    bind.Field("GoButtonGain", GoButtonGain);
    bind.Field("GoButtonMax", GoButtonMax);
    bind.Field("GoButtonUpgrade", GoButtonUpgrade);
    bind.Field("ImageButtonUpgrade", ImageButtonUpgrade);
    bind.Field("ImageHide", ImageHide);
    bind.Field("TextGainPrice", TextGainPrice);
    bind.Field("TextUpgradePrice", TextUpgradePrice);
    bind.Field("NoticeIcon", NoticeIcon);
    bind.Action("OnFrameClick", &UITrainingCard::OnFrameClick);
    bind.Action("OnGainClick", &UITrainingCard::OnGainClick);
    bind.Action("OnUpgradeClick", &UITrainingCard::OnUpgradeClick);
}

void UITrainingCard::OnEnter(std::shared_ptr<::TrainingData> data) {
    TrainingData = std::move(data);
    // Null data also clears the row, and OnRenewal then returns at once, leaving the widgets as
    // they were.
    TableTrainingData = TrainingData ? DataManager::GetTableTrainingData(TrainingData->Key) : nullptr;
    OnRenewal();
}

void UITrainingCard::OnRenewal() {
    if (!TrainingData || !TableTrainingData) return;
    ::TrainingData& training = *TrainingData;
    const ::TableTrainingData& row = *TableTrainingData;
    const bool isMax = IsMaxLavel(training);
    const bool isLock = training.isLock;
    const bool isGained = training.level > 0;

    TextLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_LevelShort), training.level));
    ImageIcon->SetSprite(row.spriteIconName);
    ImageBG->SetSprite(ResourceManager::GetSprite(static_cast<eTrainingGrade>(row.grade)));
    const std::uint64_t price = GetPrice(training);
    TextGainPrice->SetText(Util::GetCurrencyText(price));
    TextUpgradePrice->SetText(Util::GetCurrencyText(price));

    ButtonBGFrame->SetInteractable(!isLock);
    ImageHide->SetActive(isLock);
    // An unlocked training at level 0 shows the gain button, one at level 5 below its maximum the
    // upgrade button, and one at its maximum only the max button.
    GoButtonLock->SetActive(isLock && !isMax);
    GoButtonGain->SetActive(!isLock && !isMax && !isGained);
    GoButtonUpgrade->SetActive(!isMax && isGained);
    GoButtonMax->SetActive(isMax);
    ImageIcon->SetActive(isGained);
    TextLevel->SetActive(isGained);

    // Below level 1 a training shows a question mark if it is unlocked, or if it is locked and not
    // yet unpacked. Locked but unpacked, it shows its gate instead; from level 1 on it shows
    // neither.
    const bool isQuestion = !isGained && (!isLock || !training.isUnpack);
    ImageQuestion->SetActive(isQuestion);
    ShowGate(!isQuestion && !isGained);
    // Having exactly the price counts as affordable, in line with the checks in OnGainClick and
    // Gain.
    ImageButtonUpgrade->SetSprite(DataManager::UserData().medal < price ? kTooDear : kAffordable);
    OnRenewalNoticeIcon();
}

// A revealed training that is still locked shows the training that opens it, and the level that does.
void UITrainingCard::ShowGate(bool isShown) {
    const auto& rows = DataManager::Instance()->TableTrainingDictionary;
    // The gate is found by position, not by key: a gainConditionNum of 4 points to the row whose
    // locationNum is 4. The icon comes from that row, but the level shown is this training's own
    // condition.
    const auto* gate = isShown ? rows.First([this](const ::TableTrainingData& row) {
        return row.locationNum == TableTrainingData->gainConditionNum;
    })
                               : nullptr;
    ImageGainIcon->SetActive(gate != nullptr);
    TextGainLevel->SetActive(gate != nullptr);
    if (!gate) return;
    ImageGainIcon->SetSprite(gate->spriteGainIconName);
    TextGainLevel->SetText(
        Format(LocalizeManager::Localize(TableKeys::Localize_LevelShort), TableTrainingData->gainConditionLevel));
}

// Kept apart from OnRenewal so that OnUpgradeClick can refresh the mark without redrawing the
// card.
void UITrainingCard::OnRenewalNoticeIcon() {
    if (TrainingData) NoticeIcon->OnRenewal(GetNoticeMarkType(*TrainingData));
}

// The whole frame acts as the button that fits the state. A locked training at level 0 does
// nothing, while one at its maximum still opens the upgrade popup.
void UITrainingCard::OnFrameClick() {
    if (!TrainingData) return;
    if (!TrainingData->isLock && !IsMaxLavel(*TrainingData) && TrainingData->level <= 0) return OnGainClick();
    if (TrainingData->level > 0) OnUpgradeClick();
}

void UITrainingCard::OnGainClick() {
    if (!TrainingData) return;
    // This early test only spares the player a pointless question; the one that guards the payment
    // is in Gain.
    if (DataManager::UserData().medal < GetPrice(*TrainingData)) {
        UIToastManager::Instance()
            ->SetToastText(LocalizeManager::Localize(TableKeys::Localize_ToastMassage04))
            ->OnBuild();
        return;
    }
    UIPopupManager::Instance()
        ->SetPopup<UIAlertPopup>()
        ->SetDescription(LocalizeManager::Localize(TableKeys::Localize_Popup76))
        ->SetButtonType(ePopupButtonType::YesOrNo)
        ->OnOkCallback([card = Ref(this), training = TrainingData] {
            // By the time the player answers, the card may be gone or may have been given another
            // training. Comparing with the captured pointer makes sure the training gained is the
            // one that was asked about.
            if (card && card->TrainingData == training) card->Gain();
        })
        ->OnBuild();
}

void UITrainingCard::Gain() {
    ::TrainingData& training = *TrainingData;
    UserData& user = DataManager::UserData();
    // Taken before the level changes, so the amount checked, paid and logged is the same.
    const std::uint64_t price = GetPrice(training);
    // The alert may have waited while the medals went elsewhere, or the training was gained another way.
    if (training.isLock || training.level > 0 || user.medal < price) return;
    user.medal -= price;
    UIManager::Instance()->OnRenewalGoods();

    // The level has to be raised first, because the unlocks and effect values below are worked out
    // from the training as it now stands.
    training.level = 1;
    UpdateUnLock(training);
    UpdateAllEffectValues(training);
    // Stays set until the first OnUpgradeClick, which clears it and renews the notices.
    training.isNew = true;
    TrainingActions::CountForQuests(training);
    // Only a training that is a TrainingJewelData sets the user's mine slot and stamps its time;
    // for the others the cast gives null.
    if (auto* mine = dynamic_cast<TrainingJewelData*>(&training)) {
        user.mineJewel = mine->mineSlot;
        user.mineJewelDataTime = UtilTime::Now();
    }
    GameStateManager::Instance()->OnRenewalUIStage(eGameState::Training);

    // The jewels save the medals and the level with them.
    const int jewels = TableTrainingData->gainRewardJewel;
    GameData_User_Extensions::AddJewel(user, jewels);
    UIPopupManager::Instance()
        ->SetPopup<UITrainingGainPopup>()
        ->SetTrainingData(this)
        ->OnConsumCallback([jewels] { GameData_User_Extensions::AddJewel(DataManager::UserData(), jewels); })
        ->OnBuild();
    // Passing true sends the gain message and skips a second UpdateUnLock, which already ran
    // above.
    TrainingActions::OnLevelChanged(training, true);
    TrainingActions::Log(TableKeys::LogEvent_Game_Action_TrainingGain, training, price);
}

void UITrainingCard::OnUpgradeClick() {
    if (!TrainingData) return;
    // The new mark goes as soon as the training is opened, whether or not a level is then bought,
    // and the tab icons are renewed because they may have counted it.
    if (TrainingData->isNew) {
        TrainingData->isNew = false;
        OnRenewalNoticeIcon();
        using enum eNoticeIconType;
        NoticeIconManager::Instance()->OnRenewalNotice({TrainingTab, TrainingSubTab});
    }
    auto* popup = UIPopupManager::Instance()->SetPopup<UITrainingUpgradePopup>();
    // Set before OnBuild, so the popup has its training when it is built.
    popup->TrainingData = TrainingData;
    // The arrows may have moved the popup on to another training: what levelled is the one it shows.
    popup
        ->OnOkCallback([](UIBasePopup* shown) {
            const auto* upgrade = dynamic_cast<UITrainingUpgradePopup*>(shown);
            if (upgrade && upgrade->TrainingData) TrainingActions::OnLevelChanged(*upgrade->TrainingData, false);
        })
        ->OnBuild();
}

/*
 * Shows what the fairy brings and passes on how the player takes it. The setters store the booster
 * type, the reward type and the gold; the redraw on entering turns them into an icon, two texts
 * and the fitting button, so they have to be called before the popup enters. Taking the offer
 * closes the popup through one of its callbacks, which is where a caller attaches the actual
 * reward.
 */
#include "ui/screens/world/UIFairyRewardPopup.h"

#include <array>

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogManager.h"

REGISTER_COMPONENT(UIFairyRewardPopup);

namespace {

using namespace TableKeys;

struct Offer {
    eFairyBoosterType type;
    std::string_view freeName, videoName, effect, videoEvent;
};
// One row for each booster that can be offered. A type without a row gets empty texts, and its
// video button starts no ad.
constexpr std::array<Offer, 3> kOffers{{
    {eFairyBoosterType::Gold, Localize_Popup49, Localize_Popup51, Localize_Popup50, LogEvent_AD_FairyGold_Watch},
    {eFairyBoosterType::Mp, Localize_Popup46, Localize_Popup48, Localize_Popup47, LogEvent_AD_FairyMana_Watch},
    {eFairyBoosterType::Atk, Localize_Popup52, Localize_Popup54, Localize_Popup53, LogEvent_AD_FairyPower_Watch},
}};

const Offer* FindOffer(eFairyBoosterType type) {
    const auto found = std::ranges::find(kOffers, type, &Offer::type);
    return found == kOffers.end() ? nullptr : &*found;
}

}  // namespace

void UIFairyRewardPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("TextAbilityName", TextAbilityName);
    bind.Field("TextAbilityEffect", TextAbilityEffect);
    bind.Field("ButtonOk", ButtonOk);
    bind.Field("ButtonAds", ButtonAds);
    bind.Action("OnOkClick", &UIFairyRewardPopup::OnOkClick);
    bind.Action("OnAdsClick", &UIFairyRewardPopup::OnAdsClick);
}

UIFairyRewardPopup* UIFairyRewardPopup::SetBoosterType(eFairyBoosterType boosterType, eFairyRewardType rewardType) {
    BoosterType = boosterType;
    RewardType = rewardType;
    return this;
}

UIFairyRewardPopup* UIFairyRewardPopup::SetGold(const Infinite& gold) {
    RewardGold = gold;
    return this;
}

// Falls back to a free gold offer but leaves RewardGold as it was, so an offer of gold needs
// SetGold as well.
void UIFairyRewardPopup::Initialize() {
    UIBasePopup::Initialize();
    SetBoosterType(eFairyBoosterType::Gold, eFairyRewardType::Free);
}

void UIFairyRewardPopup::OnEnter() {
    UIBasePopup::OnEnter();
    OnRenewal();
}

void UIFairyRewardPopup::OnRenewal() {
    ImageIcon->SetSprite(ResourceManager::GetSprite(BoosterType, RewardType));
    TextAbilityName->SetText(GetAbilityName());
    TextAbilityEffect->SetText(GetAbilityEffectValue());
    // The two tests exclude each other, so at most one button shows; with eFairyRewardType::None
    // both are hidden.
    ButtonOk->SetActive(RewardType == eFairyRewardType::Free);
    ButtonAds->SetActive(RewardType == eFairyRewardType::Ads);
}

std::string UIFairyRewardPopup::GetAbilityName() const {
    const Offer* offer = FindOffer(BoosterType);
    if (!offer) return {};
    return LocalizeManager::Localize(RewardType == eFairyRewardType::Ads ? offer->videoName : offer->freeName);
}

std::string UIFairyRewardPopup::GetAbilityEffectValue() const {
    const Offer* offer = FindOffer(BoosterType);
    if (!offer) return {};
    const std::string format = LocalizeManager::Localize(offer->effect);
    const GameData& gameData = DataManager::GameData();
    if (BoosterType == eFairyBoosterType::Mp) {
        const float seconds = gameData.GetFairyMpDuration(RewardType);
        // The second number is the effect over the whole duration: 30 seconds at 0.02 hand on a
        // rate of 0.6.
        return Format(format, seconds, Util::GetRateToPercent(seconds * gameData.GetFairyMpEffectValue(RewardType)));
    }
    if (BoosterType == eFairyBoosterType::Atk) {
        // The 1 turns the bonus into the total attack: a define of 0.5 becomes 1.5, so the text
        // speaks of 150 percent, not 50.
        const float percent = Util::GetRateToPercent(DataManager::GetDefineValue(Define_FAIRY_ATK_RATE) + 1);
        return Format(format, gameData.GetFairyAtkDuration(RewardType), RoundToInt(percent));
    }
    return Format(format, Util::GetCurrencyText(RewardGold, 0));
}

void UIFairyRewardPopup::OnAdsClick() {
    // A video can outlast the popup, hence the Ref and its test. The consume action is looked up
    // when this runs, not when the button is tapped.
    const auto complete = [self = Ref(this)] {
        if (self) self->CloseThen(self->onConsumCallback);
    };
    // With the skip reward no video is shown: the offer is granted at once, and the watch is
    // counted and logged here under its own event.
    if (DataManager::GameData().HasReward(eRewardType::SkipAdsFairy)) {
        complete();
        GameData_User_Extensions::AddRVWatch(DataManager::UserData());
        LogManager::SetEvent(LogData::Create(LogEvent_NOADS_ALL_Watch));
    } else if (const Offer* offer = FindOffer(BoosterType)) {
        AdsManager::Instance()->ShowRewardVideoAds(complete, offer->videoEvent);
    }
}

/*
 * Sells gears for jewels in two ways: the day's offers, each handled by its own card, and a
 * mystery box handled here. The box can be bought through the frame's button, which asks first at
 * the full price, or through a message, which goes straight to the draw at the popup's discount
 * price. Both routes end in OnMysteryUI, which checks the balance, draws, pays and saves. The
 * offers share their renewal with the midnight countdown.
 */
#include "shop/daily/UIStageShopGearFrame.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "TableKeys/Sound.h"
#include "core/bus/EventMessage.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/booster/GearData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopDailyData.h"
#include "engine/base/Math.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "progression/gear/UIGetGearPopup.h"
#include "progression/gear/UIGetMysteryPopup.h"
#include "shop/daily/DayCountdown.h"
#include "shop/daily/UIDailyGearCard.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(UIStageShopGearFrame);

using namespace TableKeys;

namespace {
constexpr std::string_view kTimerKey = "ShopDailyGearTimerKey";
// Stands for the box itself in the question and in the purchase log; the gear that comes out has
// its own key.
constexpr std::string_view kMysteryGearKey = "MysteryGear";

void SayJewelsAreShort() {
    UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(Localize_ToastMassage05))->OnBuild();
}
}  // namespace

void UIStageShopGearFrame::Bind(Binder& bind) {
    bind.Field("DailyItemCards", DailyItemCards);
    bind.Field("TextCoolTime", TextCoolTime);
    bind.Field("TextPrice", TextPrice);
    bind.Action("OnPurchaseCard", &UIStageShopGearFrame::OnPurchaseCard);
}

void UIStageShopGearFrame::OnStart() {
    // The price is read once here, so OnStart must run before the button is used.
    Price = SaturateCast<int>(DataManager::GetDefineValue(Define_GOLDGEARBOX_PRICE));
    TextPrice->SetText(std::to_string(Price));
}

void UIStageShopGearFrame::OnRenewal() {
    const auto& offers = ShopDailyGearExtensions::ReflashDailyGear(DataManager::GameData().ShopDailyGearList());
    for (std::size_t i = 0; i < DailyItemCards.size(); ++i) {
        DailyItemCards[i]->SetActive(i < offers.size());
        // SetData comes first because the card's OnEnter reads the offer.
        if (i < offers.size()) DailyItemCards[i]->SetData(offers[i])->OnEnter();
    }
    // The callback runs this method again, which starts the countdown for the following day.
    DayCountdown::Start(kTimerKey, Localize_Gear17, TextCoolTime, [self = Ref(this)] {
        if (self) self->OnRenewal();
    });
}

void UIStageShopGearFrame::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        // No question is asked on this route, so the balance is first checked inside OnMysteryUI.
        case eMessage::OnPurchaseMysteryGearBox: return OnMysteryUI(UIGetGearPopup::DiscountPrice());
        case eMessage::OnRenewalShopItemBox: return OnRenewal();
        default: return;
    }
}

void UIStageShopGearFrame::OnLeave() {
    TimerManager::Instance()->StopTimer(kTimerKey);
}

void UIStageShopGearFrame::OnPurchaseCard() {
    if (DataManager::UserData().jewel < Price) return SayJewelsAreShort();
    const Ref self(this);
    // Nothing is drawn yet: the question shows the box, and the gear is picked only after a yes.
    UIPopupManager::Instance()
        ->AddPopup<UIAlertRewardPopup>()
        ->SetData({eRewardType::MysteryGear, 1, std::string(kMysteryGearKey)})
        ->SetDescription(LocalizeManager::Localize(Localize_Popup115))
        ->SetButtonType(ePopupButtonType::YesOrNo)
        ->OnOkCallback([self] {
            if (self) self->OnMysteryUI(self->Price);
        })
        ->OnBuild();
}

void UIStageShopGearFrame::OnMysteryUI(int price) {
    GameData& game = DataManager::GameData();
    // The jewels may have gone elsewhere while the question was open.
    if (game.userData.jewel < price) return SayJewelsAreShort();
    // The draw comes before the payment. If it gives nothing, or its key isn't among the player's
    // gears, the method returns with the jewels untouched.
    const auto drawn = ShopDailyGearExtensions::GetMysteryGear(game.userData.mysteryGearList);
    const auto gear = drawn ? FindByKey(game.userData.gearDataList, drawn->Key) : nullptr;
    if (!gear) return;
    game.userData.jewel -= price;
    UIManager::Instance()->Menu->OnRenewalJewel();
    // The gear found is the player's own entry, so adding to it changes the data that SaveData
    // writes next. Nothing marks the box as bought, so it can be bought again on the same day.
    GearDataExtensions::AddGear(*gear);
    DataManager::SaveData(0);
    SoundManager::OnPlay(Sound_SFXGearDraw1);
    // The popup gets the same entry after the addition, so it shows the gear as it now stands.
    UIPopupManager::Instance()->AddPopup<UIGetMysteryPopup>()->SetData(gear)->OnBuild();
    LogManager::SetEventPurchaseJewel(LogData::Create(LogEvent_Purchase_Gem_MysteryGear)
                                          .SetParametor({{LogParameterName::JEWEL_PRODUCT_TYPE, kMysteryGearKey}}),
                                      price);
}

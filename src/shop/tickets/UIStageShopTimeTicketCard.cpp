/*
 * A card shows one ticket offer, and a tap works out the gold it pays and opens a popup to
 * confirm. On consent ConsumContent takes a held ticket or, failing that, jewels, then adds the
 * gold, saves and throws coins as a pure show. The amount worked out at the tap is kept in
 * rewardInfinite, so the popup and the payout use the same figure.
 */
#include "shop/tickets/UIStageShopTimeTicketCard.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/quest/QuestData.h"
#include "data/state/shop/ShopData.h"
#include "data/state/user/UserExtensions.h"
#include "data/state/user/eCoinType.h"
#include "data/tables/records/ShopTables.h"
#include "engine/base/Random.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/services/analytics/LogManager.h"
#include "shop/tickets/UIShopPopupTimeTicket.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(UIStageShopTimeTicketCard);

using namespace TableKeys;

namespace {

// Ten bursts of five coins thrown from the middle of the screen to its edges, in turn.
constexpr int kBursts = 10;
// Ten bursts of five make 50 coins for one ticket.
constexpr int kCoinsPerBurst = 5;
constexpr float kShortestPause = 0.01f;
constexpr float kLongestPause = 0.02f;
// In viewport units, where 0 to 1 spans the screen.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kStartJitter{0.3f, 0.3f};
constexpr float kCoinSpeed = 2;
constexpr float kCoinScale = 0.5f;
// Added to the main UI's sorting order, so the coins draw in front of it.
constexpr int kCoinsOverBars = 5;

std::string HeldText(int held) {
    return Format("{0} x {1}", LocalizeManager::Localize(Localize_SkillDrawFree1), held);
}

}  // namespace

void UIStageShopTimeTicketCard::Bind(Binder& bind) {
    bind.Field("TextName", TextName);
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("TextPrice", TextPrice);
    bind.Field("GoPrice", GoPrice);
    bind.Field("GoBonusPrice", GoBonusPrice);
    bind.Field("TextBonusPrice", TextBonusPrice);
    bind.Action("OnPurchaseClick", &UIStageShopTimeTicketCard::OnPurchaseClick);
}

void UIStageShopTimeTicketCard::OnEnter(std::shared_ptr<::ShopData> data) {
    ShopData = std::move(data);
    // The row may be missing, and OnRenewal and OnPurchaseClick test for that; the data itself
    // must not be null.
    TableShopData = DataManager::GetTableShopData(ShopData->Key);
    OnRenewal();
}

void UIStageShopTimeTicketCard::OnRenewal() {
    if (!TableShopData) return;
    const auto ticket = eRewardType{TableShopData->rewardType1};
    const GameData& game = DataManager::GameData();
    TextName->SetText(Format(LocalizeManager::Localize(TableShopData->nameKey), TableShopData->rewardCount1));
    ImageIcon->SetSprite(ResourceManager::GetSprite(ticket));
    const bool hasTicket = game.HasReward(ticket);
    // Just the label about to be seen is written. The other keeps its old text, which does not
    // matter because its group is switched off below.
    if (hasTicket) TextBonusPrice->SetText(HeldText(game.GetReward(ticket)));
    if (!hasTicket) TextPrice->SetText(ToText(TableShopData->price));
    GoPrice->SetActive(!hasTicket);
    GoBonusPrice->SetActive(hasTicket);
}

void UIStageShopTimeTicketCard::OnPurchaseClick() {
    if (!TableShopData) return;
    // Fixed here and not worked out again on consent, so the player gets the amount the popup
    // promised even if the income changes while it is open.
    rewardInfinite = GameData_User_Extensions::GetTimeTicketReward(DataManager::UserData(),
                                                                   static_cast<float>(TableShopData->rewardCount1));
    UIPopupManager::Instance()
        ->AddPopup<UIShopPopupTimeTicket>()
        ->SetData(ShopData)
        ->SetRewardGoldText(Util::GetCurrencyText(rewardInfinite, 0))
        ->OnConsumCallback([this, self = Ref(this)](UIBasePopup* popup) {
            // The card may have gone while the popup was open. The popup closes in any case, also
            // when the jewels were too few.
            if (self) ConsumContent();
            popup->ClosePopup();
        })
        ->OnBuild();
}

void UIStageShopTimeTicketCard::ConsumContent() {
    // Reached through the popup that OnPurchaseClick opens, which has already turned away a
    // missing row.
    const ::TableShopData& row = *TableShopData;
    const auto ticket = eRewardType{row.rewardType1};
    GameData& game = DataManager::GameData();
    // Asked again at the moment of paying, so a ticket gained or spent since the popup opened is
    // taken into account.
    if (game.HasReward(ticket)) {
        game.ConsumeReward(ticket);
    } else {
        const auto price = static_cast<int>(row.price);
        // A price equal to the balance is allowed: 100 jewels pay a price of 100 and leave 0. With
        // 99 the toast appears and nothing has been changed yet.
        if (row.price > static_cast<float>(game.userData.jewel)) {
            UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(Localize_ToastMassage05))->OnBuild();
            return;
        }
        game.userData.jewel -= price;
        UIManager::Instance()->Menu->OnRenewalJewel();
        LogManager::SetEventPurchaseJewel(
            LogData::Create(LogEvent_Purchase_Gem_TimeTicket).SetNumber({row.rewardCount1}), price);
    }
    // Both ways of paying arrive here, so a held ticket counts for the quest just as a bought one
    // does.
    game.OnEventQuest(eQuestTimingType::TimeTicket, 0, 0, 1, 1);
    GameData_User_Extensions::AddGold(game.userData, rewardInfinite, eAddGoldType::None);
    game.SetEffectInfinite(rewardInfinite);
    // The label follows the payment: "x 3" becomes "x 2", and after the last ticket the price
    // returns.
    OnRenewal();
    // Saved after the payment and the gold are both in place, so neither is stored without the
    // other.
    DataManager::SaveData(0);
    // The gold is already added and saved, so nothing is lost if the coins are cut short.
    Run(GoldEffect());
}

Routine UIStageShopTimeTicketCard::GoldEffect() {
    UIManager* ui = UIManager::Instance();
    for (int burst = 0; burst < kBursts; ++burst) {
        co_await Seconds(Random::Range(kShortestPause, kLongestPause));
        for (int coin = 0; coin < kCoinsPerBurst; ++coin) {
            // Each coin starts at its own random point within one world unit of the centre.
            const Vec2 start = Screen::ViewportToWorld(kCentre) + Random::InsideUnitCircle();
            UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), eCoinType::Gold,
                                                      UIParticleManager::CameraBound(burst), start, false)
                ->SetParent(ui->ParticleCanvas)
                ->SetStartRandomViewPortSize(kStartJitter)
                ->SetSpeed(kCoinSpeed)
                ->SetStartScale(kCoinScale)
                ->SetLastScale(kCoinScale)
                ->SetSortingOrder(ui->GetSortingOrder() + kCoinsOverBars)
                ->OnBuild();
        }
    }
}

/*
 * The popup shows a ticket offer but leaves the decision to its opener: both buttons just pass the
 * popup to a callback, and paying and closing happen there. While it is open, a tagged routine
 * refreshes the player's gold once a second, started by OnRenewal and stopped by OnLeave. SetData
 * must come before the renewal, which looks up the table row.
 */
#include "shop/tickets/UIShopPopupTimeTicket.h"

#include "TableKeys/Localize.h"
#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"

REGISTER_COMPONENT(UIShopPopupTimeTicket);

namespace {
constexpr float kGoldUpdateSeconds = 1;
}

void UIShopPopupTimeTicket::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("ImageTimeTicket", ImageTimeTicket);
    bind.Field("TextName", TextName);
    bind.Field("TextCurrentGold", TextCurrentGold);
    bind.Field("TextRewardGold", TextRewardGold);
    bind.Field("TextPrice", TextPrice);
    bind.Action("OnNomalClick", &UIShopPopupTimeTicket::OnNomalClick);
    bind.Action("OnConsumeClick", &UIShopPopupTimeTicket::OnConsumeClick);
}

UIShopPopupTimeTicket* UIShopPopupTimeTicket::SetData(std::shared_ptr<ShopData> data) {
    TimeTicketItemData = std::move(data);
    return this;
}

UIShopPopupTimeTicket* UIShopPopupTimeTicket::SetRewardGoldText(const std::string& text) {
    // Writes straight to the label, so the fields must already be bound.
    TextRewardGold->SetText(text);
    return this;
}

void UIShopPopupTimeTicket::OnRenewal() {
    UIBasePopup::OnRenewal();
    // Without data or a table row the texts stay as they are and the gold routine is not started.
    tableData = TimeTicketItemData ? DataManager::GetTableShopData(TimeTicketItemData->Key) : nullptr;
    if (!tableData) return;
    const auto ticket = eRewardType{tableData->rewardType1};
    const GameData& game = DataManager::GameData();
    ImageTimeTicket->SetSprite(ResourceManager::GetSprite(ticket));
    TextName->SetText(Format(LocalizeManager::Localize(tableData->nameKey), tableData->rewardCount1));
    ShowCurrentGold();
    // A held ticket takes the place of the price: with three held the text ends in "x 3", with
    // none it is the row's price.
    TextPrice->SetText(
        game.HasReward(ticket)
            ? Format("{0} x {1}", LocalizeManager::Localize(TableKeys::Localize_SkillDrawFree1), game.GetReward(ticket))
            : ToText(tableData->price));
    // Renewal can happen again while the popup is open, hence a rerun under a tag and not one more
    // routine.
    Rerun(UpdateCurrentGold(), TagUpdateCurrentGold);
}

void UIShopPopupTimeTicket::ShowCurrentGold() {
    TextCurrentGold->SetText(Util::GetCurrencyText(DataManager::UserData().gold_inf, 0));
}

Routine UIShopPopupTimeTicket::UpdateCurrentGold() {
    for (;;) {
        // Waits first, because OnRenewal has just shown the current figure.
        co_await Seconds(kGoldUpdateSeconds);
        ShowCurrentGold();
    }
}

void UIShopPopupTimeTicket::OnLeave() {
    // The loop has no end of its own and has to be stopped here.
    KillRoutines(TagUpdateCurrentGold);
    UIBasePopup::OnLeave();
}

void UIShopPopupTimeTicket::OnNomalClick() {
    if (onOkCallback) onOkCallback(this);
}

void UIShopPopupTimeTicket::OnConsumeClick() {
    // Without a callback the tap does nothing. The shop's ticket card sets one that pays for the
    // ticket and then closes the popup.
    if (onConsumCallback) onConsumCallback(this);
}

// Asks before a gold ticket is used or bought: the gold the player has, the gold the ticket pays, and its price.
#pragma once

#include <memory>

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
struct ShopData;
struct TableShopData;

class UIShopPopupTimeTicket final : public UIBasePopup {
public:
    static constexpr std::string_view TagUpdateCurrentGold = "UpdateCurrentGold";

    UIShopPopupTimeTicket* SetData(std::shared_ptr<ShopData> data);
    UIShopPopupTimeTicket* SetRewardGoldText(const std::string& text);

    void OnRenewal() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;
    Routine UpdateCurrentGold();
    void ShowCurrentGold();
    void OnNomalClick();
    void OnConsumeClick();

    std::shared_ptr<ShopData> TimeTicketItemData;
    const TableShopData* tableData = nullptr;
    Ref<Image> ImageTimeTicket;
    Ref<Text> TextName, TextCurrentGold, TextRewardGold, TextPrice;
};

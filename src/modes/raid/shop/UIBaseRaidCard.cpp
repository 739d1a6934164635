#include "modes/raid/shop/UIBaseRaidCard.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"
#include "ui/screens/main/UIManager.h"

void UIBaseRaidCard::Bind(Binder& bind) {
    bind.Field("TextPrice", TextPrice);
    bind.Field("ImagePriceType", ImagePriceType);
    bind.Field("GoSoldout", GoSoldout);
    bind.Action("OnBuyClick", &UIBaseRaidCard::OnBuyClick);
}

void UIBaseRaidCard::ShowPrice(eCoinType coin, std::string_view price) {
    ImagePriceType->SetSprite(ResourceManager::GetSprite(coin));
    TextPrice->SetText(price);
}

void UIBaseRaidCard::Ask(const RewardData& reward, PopupAction onYes) {
    UIPopupManager::Instance()
        ->AddPopup<UIAlertRewardPopup>()
        ->SetData(reward)
        ->SetDescription(LocalizeManager::Localize(TableKeys::Localize_Popup115))
        ->SetButtonType(ePopupButtonType::YesOrNo)
        ->OnOkCallback(std::move(onYes))
        ->OnBuild();
}

void UIBaseRaidCard::AfterPurchase(const RewardData& reward) {
    // The price and the goods reach the save together.
    DataManager::SaveData();
    UIManager::Instance()->OnRenewalGoods();
    UIPopupManager::Instance()->AddPopup<UIRewardEffectPopup>()->SetData({reward})->OnBuild();
    EventManager::Instance()->OnEvent(eMessage::OnPurchaseRaidShop);
}

// The popup of one league offer: the coins or the better item it gives, a second reward, the time it has left, and
// its purchase, which the store answers.
#pragma once

#include <memory>
#include <vector>

#include "core/Method.h"
#include "data/state/reward/RewardData.h"
#include "ui/framework/popups/UIBasePopup.h"

class Button;
class Text;
class UILeaguePackageCardFrame;
class UILeaguePackageCoinFrame;
struct LeaguePackageData;
struct TableShopData;

// XML: CoinFrame, CardFrame, timeTxt, valueTxt, PurchaseBtn.
class UILeaguePackagePopup final : public UIBasePopup {
public:
    // Opens it alone, as the lobby's icon and the lobby itself do; `onClose` follows any close.
    static UILeaguePackagePopup* Open(std::shared_ptr<LeaguePackageData> offer, PopupAction onClose);

    UILeaguePackagePopup* SetData(std::shared_ptr<LeaguePackageData> offer);
    UILeaguePackagePopup* OnPurchaseItem(Method::FunctionVoid callback);

    void Initialize() override;
    void OnEnter() override;
    void OnLeave() override;
    // The grant, in the store's yes.
    void OnPurchaseItem();

    const std::vector<RewardData>& Rewards() const { return rewardDatas; }

private:
    void Bind(Binder& bind) override;
    void JoinCountdown();
    void OnTick(double elapsed);
    void OnTimeOver();
    void OnPurchaseClick();
    void OnPurchaseEnd();

    Ref<UILeaguePackageCoinFrame> CoinFrame;
    Ref<UILeaguePackageCardFrame> CardFrame;
    Ref<Text> timeTxt, valueTxt;
    Ref<Button> PurchaseBtn;
    std::shared_ptr<LeaguePackageData> ShopData;
    const ::TableShopData* TableShopData = nullptr;
    std::vector<RewardData> rewardDatas;
    Method::FunctionVoid onPurchaseItem;
};

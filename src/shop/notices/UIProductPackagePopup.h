// The popups that offer a hero's or a raid's package where the player is: they cannot be closed while they open,
// and closing them lets the screens bring back their notices.
#pragma once

#include <memory>

#include "ui/framework/popups/UIBasePopup.h"

class Text;
struct BaseShopPackageData;
struct TableShopData;

class UIProductPackagePopup : public UIBasePopup {
public:
    void SetPackageData(std::shared_ptr<BaseShopPackageData> data);

    void OnEnter() override;
    void OnEnterComplete() override { SetCloseLock(false); }
    void OnRenewal() override;
    void OnLeave() override;

protected:
    void Bind(Binder& bind) override;

    std::shared_ptr<BaseShopPackageData> ShopPackageData;
    const ::TableShopData* TableShopData = nullptr;
    Ref<Text> TextBubble, TextTitle;
};

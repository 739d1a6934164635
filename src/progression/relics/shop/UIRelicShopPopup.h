// The relic shop: six offers a day, drawn anew at midnight and once more a day after a video, and one relic package.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
class UICoin;
class UIRelicShopDailyCard;
class UIRelicShopPackageFrame;
struct ShopRelicPackageData;

class UIRelicShopPopup final : public UIBasePopup {
public:
    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;
    void OnLeave() override;

protected:
    void Bind(Binder& bind) override;

private:
    // Picks the package of the day and shows it, when there is one.
    void EnterPackage();
    void CountDownToMidnight();
    // Midnight with the shop open: the day's reset and draw come first, so that the offers, the package and the
    // video button all belong to the new day.
    void OnNewDay();
    void OnAdsClick();

    Ref<UIRelicShopPackageFrame> PackageFrame;
    std::vector<Ref<UIRelicShopDailyCard>> DailyCards;
    std::shared_ptr<ShopRelicPackageData> packageData;
    Ref<UICoin> CoinRune, CoinGem;
    Ref<Text> TextDailyTime, TextAds;
    Ref<Image> ImageAds;
    // How much taller the popup stands while the package of the day shows.
    float packageHeight = 0;
    float baseHeight = 0;
};

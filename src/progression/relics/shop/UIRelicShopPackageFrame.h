// The relic package of the day, above the daily offers, with the badge of its relic.
#pragma once

#include <memory>

#include "ui/screens/main/IFrameUI.h"

class Image;
class UIRelicShopPackageCard;

class UIRelicShopPackageFrame final : public IFrameUI {
public:
    void OnStart() override {}
    // Shows the package of the day, which the popup has just picked.
    void OnEnter() override;
    void OnRenewal() override {}
    void OnLeave() override {}

private:
    void Bind(Binder& bind) override;

    Ref<UIRelicShopPackageCard> Card;
    Ref<Image> ImageBadge;
};

// The relic package of the day, above the daily offers, with the badge of its relic.
#pragma once

#include <memory>

#include "ui/screens/main/IFrameUI.h"

class Image;
struct ShopRelicPackageData;

class UIRelicShopPackageFrame final : public IFrameUI {
public:
    // TODO(shop): the package card derives from the shop's package card, which is still to come; until then the
    // frame stays hidden, so that no package is drawn (and so marked as shown) that nobody can take.
    static bool IsAvailable() { return false; }

    void OnStart() override {}
    // Shows the package of the day, which the popup has just picked.
    void OnEnter() override;
    void OnRenewal() override {}
    void OnLeave() override {}

private:
    void Bind(Binder& bind) override;

    Ref<Image> ImageBadge;
};

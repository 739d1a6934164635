// The offer of a raid's package in its lobby: one of the raid's bosses, and the package's card.
#pragma once

#include "shop/notices/UIProductPackagePopup.h"

class Skeleton;
class UIRaidPackageCard;
struct ShopRaidPackageData;

class UIRaidPackagePopup final : public UIProductPackagePopup {
public:
    UIRaidPackagePopup* SetData(std::shared_ptr<ShopRaidPackageData> data);

    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void ShowBoss();

    Ref<UIRaidPackageCard> packageCard;
    Ref<Skeleton> skeletonView;
};

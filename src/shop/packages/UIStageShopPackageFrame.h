// The packages at the top of the shop: the floating package of the world reached, and the static packs that take
// turns. It takes no room while none can be shown.
#pragma once

#include <vector>

#include "ui/screens/main/IFrameUI.h"

class UIStageShopFloatingPackageCard;
class UIStageShopStaticPackageCard;

// XML: top, the room of the title above the cards; bottom, below them.
class UIStageShopPackageFrame final : public IFrameUI {
public:
    void OnStart() override {}
    void OnEnter() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;
    void OnLeave() override;
    float GetRectHeight() const override { return height; }

private:
    void Bind(Binder& bind) override;
    void SetFloatingPackage();
    void ShowStaticPackage();
    void CalculateHeight();
    // The frame's own test of whether it has anything to offer; the shop's list always counts it in.
    bool HasPackages();
    bool IsUnlocked() const;

    Ref<UIStageShopFloatingPackageCard> floatingPackage;
    std::vector<Ref<UIStageShopStaticPackageCard>> staticPackages;
    float height = 0;
    float screenWidth = 0;
    float top = 100;
    float bottom = 15;
};

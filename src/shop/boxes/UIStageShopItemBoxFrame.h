// The item boxes of the shop, one card each; the box of ten waits until enough factory lines are open.
#pragma once

#include <vector>

#include "ui/screens/main/IFrameUI.h"

class UIStageShopItemBoxCard;

// XML: lockedHeight and openHeight, its height while a box is held back and once all are open.
class UIStageShopItemBoxFrame final : public IFrameUI {
public:
    void OnStart() override {}
    void OnEnter() override { OnRenewal(); }
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;
    void OnLeave() override;

    float GetRectHeight() const override;
    bool IsAllOpen() const;

private:
    void Bind(Binder& bind) override;

    std::vector<Ref<UIStageShopItemBoxCard>> ItemBoxCards;
    float lockedHeight = 626;
    float openHeight = 1029;
};

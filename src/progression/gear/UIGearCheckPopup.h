// Asks how many gears of one kind to use, or, with none held, points to the shop.
#pragma once

#include <memory>

#include "ui/framework/popups/UIBasePopup.h"

class Button;
class Image;
class Text;
struct GearData;

class UIGearCheckPopup final : public UIBasePopup {
public:
    UIGearCheckPopup* SetData(std::shared_ptr<GearData> data);
    const std::shared_ptr<GearData>& GetData() const { return gearData; }

    void OnEnter() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void OnChangeCount(int delta);
    void OnUseGear();

    Ref<Node> gearEmpty, gearUse, timeObj;
    Ref<Text> titleTxt, descTxt, timeTxt, rateTxt, countTxt, useCountTxt;
    Ref<Image> gearIcon;
    Ref<Button> shopBtn;
    std::shared_ptr<GearData> gearData;
    int useCount = 1;
};

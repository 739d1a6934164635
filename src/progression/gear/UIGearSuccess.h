// Tells that a gear has started, over the gear popup, which renews when this closes.
#pragma once

#include <memory>

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
struct GearData;

class UIGearSuccess final : public UIBasePopup {
public:
    UIGearSuccess* SetData(std::shared_ptr<GearData> data);
    const std::shared_ptr<GearData>& GetData() const { return gearData; }

    void OnEnter() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;

    Ref<Image> gearIcon;
    Ref<Text> rateTxt, infoTxt;
    std::shared_ptr<GearData> gearData;
};

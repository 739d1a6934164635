// One kind of gear that the player holds, in the gear popup's list: its rate, how long it runs and how many there
// are. A touch asks how many to use.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Text;
struct GearData;

// XML: Icon, rateTxt, timeTxt, countTxt, and the action OnUseGear.
class UIGearInventory final : public Component {
public:
    void OnEnter(std::shared_ptr<GearData> data);
    const std::shared_ptr<GearData>& GetData() const { return gearData; }

private:
    void Bind(Binder& bind) override;
    void OnUseGear();

    std::shared_ptr<GearData> gearData;
    Ref<Image> Icon;
    Ref<Text> rateTxt, timeTxt, countTxt;
};

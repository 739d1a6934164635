// One boost of the gear popup: its rate, the time it still runs and, when it has ended, a grey cover. The card
// without a boost stands for the endless gear. A touch uses the best gear of that rate.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Text;
struct GearBoosterData;
struct GearData;

// XML: Icon, rateTxt, timeTxt, Disable, and the action OnClickGear.
class UIGearCard final : public Component {
public:
    // Null for the endless gear's card.
    void OnEnter(std::shared_ptr<GearBoosterData> data);
    void OnRenewal();
    // Stops the countdown, so that a closed popup is not renewed.
    void OnLeave();
    const std::shared_ptr<GearBoosterData>& GetData() const { return gearData; }

    // Its timer is shared with the running list, which shows the same boosts.
    static std::string TimerKey(int rate);

private:
    void Bind(Binder& bind) override;
    void OnClickGear();
    // The gear of this rate that lasts longest among those held, else the shortest of the rate.
    std::shared_ptr<GearData> PickGear() const;

    Ref<Image> Icon;
    Ref<Text> rateTxt, timeTxt;
    Ref<Node> Disable;
    std::shared_ptr<GearBoosterData> gearData;
    std::string timerKey;
    int rate = 0;
    double time = 0;
};

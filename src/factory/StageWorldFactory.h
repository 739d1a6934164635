// The world's factory: the bought lines one under the other, and below them the next one for sale.
// XML: the template of the same name, whose origin is the top of the first line.
#pragma once

#include <memory>

#include "factory/BaseStageFactory.h"

struct FactoryLineData;

class StageWorldFactory final : public BaseStageFactory {
public:
    void OnEnter() override { OnRenewal(); }
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;

    // Show newly equipped items in the machines: at once, or flying in.
    void ChangeMachineItem() const;
    void ChangeMachineItemEffect() const;
    void OnRenewalFactoryLineUI() const;

private:
    void OnFactoryLineLevelUp(const FactoryLineData& data, bool isGradeLevelup) const;
    void OnFactoryLinePurchace(const FactoryLineData& data);
};

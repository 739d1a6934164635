// A line's level-up button, which buys ever more levels at a time while it is held.
// Templates use the part <FactoryUpgradeButton hold="Action"/>, whose action hands its count to OnHold.
#pragma once

#include <memory>

#include "bignum/Infinite.h"
#include "engine/scene/Component.h"

class Button;
class Text;
struct FactoryLineData;

// XML: spendOrder, the sorting order of the coins that fly off it.
class UIFactoryLineUpgradeButton final : public Component {
public:
    void OnEnter(std::shared_ptr<::FactoryLineData> data);
    void OnRenewal();

    // Takes a count of UIButtonContinue. True when levels were bought.
    bool OnHold(int count);
    void SetLevelUpStep(int step);
    // Buys the step's levels; false, with nothing changed, when gold is short.
    bool OnFactoryLineLevelUp();

private:
    void Bind(Binder& bind) override;
    Infinite Price() const;

    std::shared_ptr<::FactoryLineData> FactoryLineData;
    Ref<Button> ButtonLevelUp;
    Ref<Text> TextLevelUpPrice, TextLevelUpStep;
    Ref<Node> GoLevelUpButtonHide, GoLevelUpStep;
    int sortingOrder = 1001;
    int levelUpStep = 1;
};

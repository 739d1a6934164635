// The list of gear boosts in the order they were first set up, each with the time it still runs; the last line is
// the endless gear's, when the player has it.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Text;
struct GearBoosterData;

// XML: titleTxt, timeTxt. Hidden while its boost does not run.
class UIActiveCard final : public Component {
public:
    // Null for the endless gear's line.
    void OnEnter(std::shared_ptr<GearBoosterData> data);
    void OnLeave();

private:
    void Bind(Binder& bind) override;

    Ref<Text> titleTxt, timeTxt;
    std::shared_ptr<GearBoosterData> boosterData;
};

// XML: Cards, of which the last is the endless gear's line.
class UIActivePopup final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;

    std::vector<Ref<UIActiveCard>> Cards;
};

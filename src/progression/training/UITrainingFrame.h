// The training page of the training tab: a card per training, and the vacation button that pays the medals they cost.
// It opens the vacation popup and serves the player's choice there, through the cut scene to the restart.
#pragma once

#include <cstdint>
#include <vector>

#include "progression/training/UIStageStateTraining.h"

class Button;
class DynamicGrid;
class Text;
class UITrainingCard;

class UITrainingFrame final : public UIBaseTrainingFrame {
public:
    static constexpr float AD_reward = 1.1f;

    void OnEnter() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;

    // Works below the required stage too: the button is what refuses.
    void OnVacationClick();
    static void CallbackVacationCutscene(std::uint64_t medal, bool isTravel);
    static void CallbackVacation(std::uint64_t medal, bool isTravel);

    /// The card the training tutorial leads to; null before the cards are made.
    UITrainingCard* FirstCard() const { return CardList.empty() ? nullptr : CardList.front().Get(); }

private:
    void Bind(Binder& bind) override;
    void CreateTrainingCard();

    std::vector<Ref<UITrainingCard>> CardList;
    Ref<DynamicGrid> dynamicGridLayout;
    Ref<Button> ButtonVacation;
    Ref<Text> TextVacationStage;
};

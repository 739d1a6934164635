/*
 * Prices and buys levels for one line, with the size of the step driven by how long the button is
 * held. Each count from the hold sets the step and then tries to buy at once; the release puts the
 * step back to 1 and redraws the price. The step is shared state: the price shown, the price
 * charged and the levels added all follow from it.
 */
#include "factory/widgets/UIFactoryLineUpgradeButton.h"

#include "core/UtilText.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/effects/DramaticBurst.h"

REGISTER_COMPONENT(UIFactoryLineUpgradeButton);

void UIFactoryLineUpgradeButton::Bind(Binder& bind) {
    bind.Field("ButtonLevelUp", ButtonLevelUp);
    bind.Field("TextLevelUpPrice", TextLevelUpPrice);
    bind.Field("TextLevelUpStep", TextLevelUpStep);
    bind.Field("GoLevelUpButtonHide", GoLevelUpButtonHide);
    bind.Field("GoLevelUpStep", GoLevelUpStep);
    bind.Value("spendOrder", sortingOrder);
}

void UIFactoryLineUpgradeButton::OnEnter(std::shared_ptr<::FactoryLineData> data) {
    FactoryLineData = std::move(data);
    OnRenewal();
}

void UIFactoryLineUpgradeButton::OnRenewal() {
    const Infinite price = Price();
    // Gold equal to the price is enough, here as in the purchase itself.
    const bool isAffordable = DataManager::UserData().gold_inf >= price;
    TextLevelUpPrice->SetText(Util::GetCurrencyText(price, 0));
    ButtonLevelUp->SetInteractable(isAffordable);
    GoLevelUpButtonHide->SetActive(!isAffordable);
}

bool UIFactoryLineUpgradeButton::OnHold(int count) {
    if (count > 0) {
        // The step has to be set before buying, because Price and LevelUp both read it.
        SetLevelUpStep(GameData::GetLevelUpStep(count));
        return OnFactoryLineLevelUp();
    }
    // A count of zero or less ends the hold. The step goes back before the redraw, or the label
    // would keep the price of the larger step.
    SetLevelUpStep(1);
    OnRenewal();
    return false;
}

void UIFactoryLineUpgradeButton::SetLevelUpStep(int step) {
    levelUpStep = step;
    // A single level shows no badge; a step of 5 shows "+5".
    GoLevelUpStep->SetActive(step > 1);
    TextLevelUpStep->SetText(Format("+{0}", step));
}

bool UIFactoryLineUpgradeButton::OnFactoryLineLevelUp() {
    // Worked out now, since the step may have grown after the price was shown.
    const Infinite price = Price();
    Infinite& gold = DataManager::UserData().gold_inf;
    if (gold < price) return false;
    gold -= price;

    ::FactoryLineData& data = *FactoryLineData;
    FactoryDataExtensions::LevelUp(data, levelUpStep);
    FactoryDataExtensions::UpdateSkinCostumeData(data);
    FactoryDataExtensions::UpdateSkinMachineData(data);
    // Asked after LevelUp, so that it judges the new level, and kept in a local, because the event
    // below still needs the answer once UpdateGradeLevel has changed the record.
    const bool isGradeUp = FactoryDataExtensions::IsGradeLevelUp(data);
    if (isGradeUp) FactoryDataExtensions::UpdateGradeLevel(data);
    DataManager::GameData().OnEventQuest(eQuestTimingType::FactoryLineUpgrade, static_cast<int>(data.classType), 0,
                                         levelUpStep, data.level);

    EventManager::Instance()->OnEvent(
        EventMessage::Create(eMessage::OnFactoryLineLevelUp).SetData(FactoryLineData).SetBool(isGradeUp));
    DramaticMoney::CallDramatic(GetNode()->Position(), sortingOrder);
    return true;
}

Infinite UIFactoryLineUpgradeButton::Price() const {
    return FactoryDataExtensions::GetFactoryLineLevelUpPrice(*FactoryLineData, levelUpStep);
}

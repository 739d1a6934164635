// The player's gold gears: the rate that runs now and until when, a card for each boost, and the gears held, which
// a touch uses. It leads to the running list, the shop's gears and the endless gear's offer.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
class UIGearCard;
class UIGearInventory;
struct GearBoosterData;
struct GearData;

class UIGearPopup final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnActivation() override;
    void OnRenewal() override;
    void OnLeave() override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void ReflashSkillCard();
    void CreateGearInventory();
    void RemoveGearInventory(const GearData& gear);
    void SetGearCard();
    void ShowSummary();
    void OnActivePopup();

    Ref<Image> currentIcon;
    Ref<Text> currentRateTxt, currentTimeTxt;
    Ref<Node> gearInvenRoot, shopObj, unlimitObj, UIMask;
    // Says where gears come from while none is held.
    Ref<Node> GoEmpty;
    std::vector<Ref<UIGearCard>> gearCards;
    std::vector<std::shared_ptr<GearBoosterData>> boosterData;
    std::vector<std::shared_ptr<GearData>> gearDataList;
    std::vector<Ref<UIGearInventory>> gearIvenList;
};

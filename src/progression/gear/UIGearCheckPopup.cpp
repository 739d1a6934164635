/*
 * Lets the player choose how many of one gear to use and then uses them together. The gear must be
 * set before OnEnter, which reads it unchecked and shows either the empty side or the use side.
 * OnChangeCount keeps the chosen number within what is held and redraws it through OnRenewal.
 * OnUseGear spends the gears, reports them to the quests and opens the success popup, while the
 * OnGearBooster message closes this one.
 */
#include "progression/gear/UIGearCheckPopup.h"

#include <algorithm>

#include "TableKeys/Localize.h"
#include "core/UtilText.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/booster/GearData.h"
#include "data/state/quest/QuestData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "progression/gear/GearLooks.h"
#include "progression/gear/GearShop.h"
#include "progression/gear/UIGearSuccess.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIGearCheckPopup);

using namespace TableKeys;

// Using none would start nothing, yet still tell of a boost.
constexpr int kLeastUse = 1;

UIGearCheckPopup* UIGearCheckPopup::SetData(std::shared_ptr<GearData> data) {
    gearData = std::move(data);
    return this;
}

void UIGearCheckPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("gearEmpty", gearEmpty);
    bind.Field("gearUse", gearUse);
    bind.Field("titleTxt", titleTxt);
    bind.Field("descTxt", descTxt);
    bind.Field("timeObj", timeObj);
    bind.Field("timeTxt", timeTxt);
    bind.Field("gearIcon", gearIcon);
    bind.Field("rateTxt", rateTxt);
    bind.Field("countTxt", countTxt);
    bind.Field("useCountTxt", useCountTxt);
    bind.Field("shopBtn", shopBtn);
    bind.Action("OnChangeCount", &UIGearCheckPopup::OnChangeCount);
    bind.Action("OnUseGear", &UIGearCheckPopup::OnUseGear);
    bind.Action("OnShopEnter", [](const Argument&) { GearShop::Enter(); });
}

void UIGearCheckPopup::OnEnter() {
    UIBasePopup::OnEnter();
    shopBtn->SetActive(GearShop::IsOpen());
    // The button appears as soon as the shop is open, but takes touches only after the ItemDraw
    // tutorial.
    shopBtn->SetInteractable(DataManager::GameData().IsTutorialComplete(eTutorialState::ItemDraw));
    gearIcon->SetSprite(GearLooks::Icon(*gearData));
    rateTxt->SetText(GearLooks::RateText(gearData->rate));

    const bool isEmpty = gearData->count <= 0;
    gearEmpty->SetActive(isEmpty);
    gearUse->SetActive(!isEmpty);
    timeObj->SetActive(!isEmpty);
    if (isEmpty) {
        titleTxt->SetLabel(Localize_Gear12);
        descTxt->SetLabel(Localize_Gear13);
        return;
    }
    useCount = kLeastUse;
    titleTxt->SetLabel(Localize_Gear8);
    descTxt->SetText(GearLooks::Description(*gearData));
    timeTxt->SetText(Util::GetTimeTopText(gearData->duration));
}

void UIGearCheckPopup::OnRenewal() {
    countTxt->SetText(Format("{0}/{1}", useCount, gearData->count));
    useCountTxt->SetText(std::to_string(useCount));
}

void UIGearCheckPopup::OnEvent(EventMessage& message) {
    // Any boost closes the popup, whichever gear began it, since the count on show may be out of
    // date.
    if (message.Id() == eMessage::OnGearBooster) ClosePopup();
}

void UIGearCheckPopup::OnChangeCount(int delta) {
    // With 3 held and 3 chosen, a delta of 1 stays at 3 and a delta of -10 gives 1. The inner max
    // matters at a count of 0: std::clamp needs an upper bound that is not below the lower one.
    useCount = std::clamp(SaturateAdd(useCount, delta), kLeastUse, std::max(kLeastUse, gearData->count));
    OnRenewal();
}

void UIGearCheckPopup::OnUseGear() {
    // Using the gear closes this popup, which another may take from the pool at once.
    const std::shared_ptr<GearData> gear = gearData;
    // Copied for the same reason: OnEnter can set useCount back to 1.
    const int count = useCount;
    // A failed use reports nothing to the quests and opens no success popup.
    if (!GearDataExtensions::UseGear(*gear, count)) return;
    GameData& game = DataManager::GameData();
    // One event for each gear: using 3 raises GoldGearUse three times.
    for (int used = 0; used < count; ++used) game.OnEventQuest(eQuestTimingType::GoldGearUse, 0, 0, 1, 1);
    UIPopupManager::Instance()->AddPopup<UIGearSuccess>()->SetData(gear)->OnBuild();
}

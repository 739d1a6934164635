/*
 * Fills the popup from one gear, plays a sound and announces on the event bus when it closes.
 * SetData must come before OnEnter, which reads the gear without a null check.
 */
#include "progression/gear/UIGearSuccess.h"

#include "TableKeys/Localize.h"
#include "TableKeys/Sound.h"
#include "core/bus/EventManager.h"
#include "data/state/booster/GearData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "progression/gear/GearLooks.h"

REGISTER_COMPONENT(UIGearSuccess);

UIGearSuccess* UIGearSuccess::SetData(std::shared_ptr<GearData> data) {
    gearData = std::move(data);
    return this;
}

void UIGearSuccess::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("gearIcon", gearIcon);
    bind.Field("rateTxt", rateTxt);
    bind.Field("infoTxt", infoTxt);
}

void UIGearSuccess::OnEnter() {
    UIBasePopup::OnEnter();
    SoundManager::OnPlay(TableKeys::Sound_SFXGearUsed1);
    gearIcon->SetSprite(GearLooks::Icon(*gearData));
    rateTxt->SetText(GearLooks::RateText(gearData->rate));
    infoTxt->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Gear21), gearData->rate));
}

void UIGearSuccess::OnLeave() {
    UIBasePopup::OnLeave();
    // Sent after the base class has done its own leaving, so listeners that redraw on this event
    // run once that part is over.
    EventManager::Instance()->OnEvent(eMessage::GearSuccessPopupClose);
}

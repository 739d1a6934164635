/*
 * Draws one gear as a line of the list and hands the same gear to the check popup on a touch. The
 * lines are pooled, and OnEnter writes all three texts and the icon, so nothing remains of the
 * gear shown before.
 */
#include "progression/gear/UIGearInventory.h"

#include "TableKeys/Localize.h"
#include "core/UtilText.h"
#include "data/state/booster/GearData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "progression/gear/GearLooks.h"
#include "progression/gear/UIGearCheckPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIGearInventory);

void UIGearInventory::Bind(Binder& bind) {
    bind.Field("Icon", Icon);
    bind.Field("rateTxt", rateTxt);
    bind.Field("timeTxt", timeTxt);
    bind.Field("countTxt", countTxt);
    bind.Action("OnUseGear", &UIGearInventory::OnUseGear);
}

void UIGearInventory::OnEnter(std::shared_ptr<GearData> data) {
    gearData = std::move(data);
    rateTxt->SetText(GearLooks::RateText(gearData->rate));
    timeTxt->SetText(Util::GetTimeTopText(gearData->duration));
    // Written once: a later change of the count shows when UIGearPopup builds its list again.
    countTxt->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Gear7), gearData->count));
    Icon->SetSprite(GearLooks::Icon(*gearData));
}

void UIGearInventory::OnUseGear() {
    UIPopupManager::Instance()->AddPopup<UIGearCheckPopup>()->SetData(gearData)->OnBuild();
}

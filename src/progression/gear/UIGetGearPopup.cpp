/*
 * Fills the popup from the gear given to SetData, which must therefore come before OnEnter, and
 * runs two tweens and a gleam that OnLeave stops. A purchase click compares the player's jewels
 * with the price stored by OnEnter, sends an event and closes the popup. No jewels are taken here.
 */
#include "progression/gear/UIGetGearPopup.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/booster/GearData.h"
#include "engine/base/Math.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "progression/gear/GearLooks.h"
#include "progression/gear/GearShop.h"
#include "ui/framework/toasts/UIToastManager.h"

REGISTER_COMPONENT(UIGetGearPopup);

namespace {
constexpr float kHaloTurnSeconds = 10;
constexpr float kFlashSeconds = 1;
}  // namespace

int UIGetGearPopup::DiscountPrice() {
    return SaturateCast<int>(DataManager::GetDefineValue(TableKeys::Define_GOLDGEARBOX_DISCOUNTPRICE));
}

void UIGetGearPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("IconGear", IconGear);
    bind.Field("haloImage", haloImage);
    bind.Field("TextRate", TextRate);
    bind.Field("bgColor", bgColor);
    bind.Field("TextInfo", TextInfo);
    bind.Field("TextPrice", TextPrice);
    bind.Field("ButtonPurchase", ButtonPurchase);
    bind.Action("OnPurchaseCard", &UIGetGearPopup::OnPurchaseCard);
}

UIGetGearPopup* UIGetGearPopup::SetData(std::shared_ptr<GearData> data) {
    IconGear->PlayGleam();
    gearData = std::move(data);
    // A finished fade leaves the flash transparent and switched off, so both have to be undone for
    // the next gear.
    bgColor->SetColor(Color::White());
    bgColor->SetActive(true);
    return this;
}

void UIGetGearPopup::OnEnter() {
    UIBasePopup::OnEnter();
    // The label and the check in OnPurchaseCard share this one stored number.
    Price = DiscountPrice();
    TextPrice->SetText(std::to_string(Price));
    // Another box is bought in the shop's gear offers; elsewhere there is nothing to buy it with.
    ButtonPurchase->SetActive(GearShop::IsMysteryBoxOnSale());
    TextInfo->SetText(GearLooks::Description(*gearData));
    IconGear->SetSprite(GearLooks::RateIcon(gearData->rate));
    TextRate->SetText(GearLooks::RateText(gearData->rate));

    haloRotation.Kill();
    // Each loop adds a full turn at even speed, 36 degrees a second, so it ends where the next
    // begins and no jerk shows.
    haloRotation = Tweens::Rotate(haloImage->GetNode(), 360, kHaloTurnSeconds)
                       .SetRelative()
                       .SetEase(Ease::Linear)
                       .SetLoops(Tween::kForever);
    flashFade.Kill();
    // The callback holds its own reference to the flash and tests it, since it runs a second
    // later.
    flashFade = Tweens::Fade(bgColor.Get(), 0, kFlashSeconds).SetEase(Ease::InCirc).OnComplete([flash = bgColor] {
        if (flash) flash->SetActive(false);
    });
}

void UIGetGearPopup::OnLeave() {
    UIBasePopup::OnLeave();
    IconGear->StopGleam();
    haloRotation.Kill();
    flashFade.Kill();
}

void UIGetGearPopup::OnPurchaseCard() {
    // Jewels equal to the price are enough: at a price of 100, 99 shows the toast and leaves the
    // popup open, while 100 goes on.
    if (DataManager::UserData().jewel < Price) {
        UIToastManager::Instance()
            ->SetToastText(LocalizeManager::Localize(TableKeys::Localize_ToastMassage05))
            ->OnBuild();
        return;
    }
    EventManager::Instance()->OnEvent(eMessage::OnPurchaseMysteryGearBox);
    ClosePopup();
}

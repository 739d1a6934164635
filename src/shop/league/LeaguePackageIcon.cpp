/*
 * Shows one offer's picture and runs its countdown, with the timer from LeagueOffer doing the
 * withdrawal and this class adding the display. OnEnter must be given a real offer, since it is
 * read at once.
 */
#include "shop/league/LeaguePackageIcon.h"

#include "core/time/Timer.h"
#include "data/state/shop/ShopPackageData.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/colosseum/ColosseumRun.h"
#include "shop/league/LeagueOffer.h"
#include "shop/league/UILeaguePackagePopup.h"

REGISTER_COMPONENT(LeaguePackageIcon);

namespace {
constexpr std::string_view kItemIcon = "ui_471";
constexpr std::string_view kCoinIcon = "ui_472";
}  // namespace

void LeaguePackageIcon::Bind(Binder& bind) {
    bind.Field("ImgIcon", ImgIcon);
    bind.Field("TxtTime", TxtTime);
    bind.Action("OnIconClick", &LeaguePackageIcon::OnIconClick);
}

void LeaguePackageIcon::OnEnter(std::shared_ptr<LeaguePackageData> offer) {
    shopData = std::move(offer);
    ImgIcon->SetSprite(LeagueOffer::IsItemOffer(*shopData) ? kItemIcon : kCoinIcon);
    LeagueOffer::ArmTimer(shopData)
        ->AddEvent([self = Ref(this)](double elapsed) {
            if (self) self->TxtTime->SetText(LeagueOffer::TimeText(LeagueOffer::kLifetimeSeconds - elapsed));
        })
        ->AddComplete([self = Ref(this)] {
            if (!self) return;
            self->SetActive(false);
            // The callback is taken out before it runs, so it cannot run twice and may itself set
            // a new one.
            if (auto callback = std::exchange(self->OnCompleteTime, nullptr)) callback();
        })
        ->OnBuild();
}

LeaguePackageIcon* LeaguePackageIcon::OnCompleteTimeCall(Method::FunctionVoid callback) {
    OnCompleteTime = std::move(callback);
    return this;
}

void LeaguePackageIcon::OnIconClick() {
    if (!shopData) return;
    UILeaguePackagePopup::Open(shopData, ColosseumRun::OpenLobby);
}

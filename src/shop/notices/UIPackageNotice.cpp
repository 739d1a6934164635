/*
 * Shows a package's icon with a countdown, popping in when the offer may be shown and going away
 * when its timer closes. `OnRenewal` stores the package, asks `isShow`, then starts the timer and
 * the animation. The owner must set `isShow` before that, as `OnRenewal` hides a notice without
 * it.
 */
#include "shop/notices/UIPackageNotice.h"

#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/services/CountdownText.h"

REGISTER_COMPONENT(UIPackageNotice);

namespace {
constexpr float kPopSeconds = 0.5f;
}

void UIPackageNotice::Bind(Binder& bind) {
    bind.Field("inner", inner);
    bind.Field("packageIconImage", packageIconImage);
    bind.Field("timerText", timerText);
    bind.Action("OnClick", &UIPackageNotice::OnClick);
}

void UIPackageNotice::SetPackageData(std::shared_ptr<BaseShopPackageData> data) {
    packageData = std::move(data);
    tableShopData = packageData ? DataManager::GetTableShopData(packageData->Key) : nullptr;
    CoolTime = tableShopData ? tableShopData->purchaseCoolTime : 0;
}

void UIPackageNotice::OnRenewal(std::shared_ptr<BaseShopPackageData> data) {
    SetPackageData(std::move(data));
    SetActive(packageData != nullptr);
    // `StartTimer` reads the package without a check, so a null one ends here, hidden.
    if (!packageData) return;
    if (tableShopData) packageIconImage->SetSprite(tableShopData->IconName);
    if (!isShow || !isShow(*this)) return SetActive(false);
    StartTimer();
    Show();
}

void UIPackageNotice::StartTimer() {
    StopTimer();
    // Copied so that a later package cannot change the running text: with 3600 seconds and 600
    // elapsed, 3000 are left to show.
    const double coolTime = CoolTime;
    const Ref self(this);
    TimerManager::Instance()
        ->SetTimerRealtime(packageData->Key, packageData->dataTime, coolTime)
        ->AddEvent([self, coolTime](double elapsed) {
            if (self) self->timerText->SetText(CountdownText(coolTime - elapsed));
        })
        ->AddClose([self] {
            if (self) self->Hide();
        })
        ->OnBuild();
}

void UIPackageNotice::StopTimer() {
    if (packageData) TimerManager::Instance()->StopTimer(packageData->Key);
}

void UIPackageNotice::Show() {
    SetActive(true);
    inner->SetActive(true);
    inner->SetLocalScale(0);
    // Ends a hide still under way; its completion would otherwise switch the notice off after it
    // was shown again.
    Tweens::Kill(inner.Get());
    Tweens::Scale(inner.Get(), 1, kPopSeconds).SetEase(Ease::OutBack);
}

void UIPackageNotice::Hide() {
    if (!isHideAnimation) {
        inner->SetActive(false);
        return SetActive(false);
    }
    Tweens::Kill(inner.Get());
    // Deactivation waits for the end of the shrink, and the notice may be gone by then, hence the
    // check.
    Tweens::Scale(inner.Get(), 0, kPopSeconds).SetEase(Ease::InBack).OnComplete([self = Ref(this)] {
        if (!self) return;
        self->inner->SetActive(false);
        self->SetActive(false);
    });
}

void UIPackageNotice::OnClick() {
    if (onClick) onClick();
}

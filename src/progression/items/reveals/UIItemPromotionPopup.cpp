/*
 * Plays a promotion in two popups. The first lets a coin glow, then covers the screen with a fade
 * and runs its action behind it before closing. The second puts the old item on the card, lets
 * coins heat it up, swaps in the promoted item, counts the stats up and drops the card into the
 * wallet. The second popup's data must be set before OnEnter, which starts the routine.
 */
#include "progression/items/reveals/UIItemPromotionPopup.h"

#include "TableKeys/Sound.h"
#include "data/state/item/ItemData.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "progression/items/UIItemCard.h"
#include "progression/items/UIItemGrade.h"
#include "progression/items/reveals/ItemCoinFlight.h"
#include "ui/framework/effects/Luminescence.h"
#include "ui/framework/overlays/UIFade.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIItemPromotionEffectPopup);
REGISTER_COMPONENT(UIItemPromotionPopup);

namespace {
constexpr float kGlowSeconds = 1.5f;
// Outlasts the glow by 0.3 s, a short rest before the flash.
constexpr float kSecondsToFlash = 1.8f;
constexpr float kFlashEdgeSeconds = 0.3f;
constexpr float kFlashHoldSeconds = 0.6f;

constexpr int kCoinCount = 5;
constexpr float kCoinStartRange = 0.6f;
constexpr float kCoolSeconds = 0.5f;
}  // namespace

UIItemPromotionEffectPopup* UIItemPromotionEffectPopup::SetCoin(eItemType itemType) {
    coinImage->SetSprite(itemType == eItemType::Weapon ? "ui_49" : "ui_50");
    return this;
}

UIItemPromotionEffectPopup* UIItemPromotionEffectPopup::OnComplete(Method::FunctionVoid action) {
    onComplete = std::move(action);
    return this;
}

void UIItemPromotionEffectPopup::Initialize() {
    UIBasePopup::Initialize();
    onComplete = nullptr;
}

void UIItemPromotionEffectPopup::OnEnter() {
    UIBasePopup::OnEnter();
    SetCloseLock(true);
    skipButton->SetActive(true);
    Run(Glow());
}

void UIItemPromotionEffectPopup::OnLeave() {
    UIBasePopup::OnLeave();
    KillRoutines();
    onComplete = nullptr;
}

void UIItemPromotionEffectPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("coinImage", coinImage);
    bind.Field("coinImage", luminescence);
    bind.Field("skipButton", skipButton);
    bind.Action("Skip", &UIItemPromotionEffectPopup::Skip);
}

Routine UIItemPromotionEffectPopup::Glow() {
    luminescence->PlayEffect(kGlowSeconds, Luminescence::PlayType::play);
    co_await Seconds(kSecondsToFlash);
    Skip();
}

// Serves both a tap and the natural end of Glow. After a tap, killing the routines stops Glow's
// timer, which would otherwise call this again and start a second fade.
void UIItemPromotionEffectPopup::Skip() {
    KillRoutines();
    skipButton->SetActive(false);
    UIManager::Instance()
        ->ShowFade(kFlashEdgeSeconds, kFlashEdgeSeconds, kFlashHoldSeconds, 1, 1, 1)
        ->OnWaitCallback([this] {
            // The action is taken out of the field before it runs, so it can't run a second time,
            // even if it leads back into this popup.
            if (const auto action = std::exchange(onComplete, nullptr)) action();
            SetCloseLock(false);
            ClosePopup();
        });
}

// The type is written ::ItemData because the member ItemData hides its name inside the class.
UIItemPromotionPopup* UIItemPromotionPopup::SetData(std::shared_ptr<::ItemData> before,
                                                    std::shared_ptr<::ItemData> promoted) {
    ItemData = std::move(before);
    NewItemData = std::move(promoted);
    return this;
}

UIItemPromotionPopup* UIItemPromotionPopup::OnComplete(PopupAction action) {
    onComplete = std::move(action);
    return this;
}

void UIItemPromotionPopup::Initialize() {
    UIItemRevealPopup::Initialize();
    onComplete = {};
}

void UIItemPromotionPopup::OnEnter() {
    UIItemRevealPopup::OnEnter();
    Present(ItemData);
    ItemCard->SetExpSlider(false);
    GoSucText->SetActive(false);
    TextGrade->SetText("");
    Run(Play());
}

void UIItemPromotionPopup::Bind(Binder& bind) {
    UIItemRevealPopup::Bind(bind);
    bind.Field("TextGrade", TextGrade);
    bind.Field("GoSucText", GoSucText);
}

Routine UIItemPromotionPopup::Play() {
    co_await FlyCoins();
    TextGrade->SetText(LocalizeManager::Localize(static_cast<eGradeType>(NewItemData->gradeLevel)));
    // The swap comes while the glow stands at 1, where the last coin left it; the reverse effect
    // then takes it down over 0.5 s, and only after that does the grade effect play.
    ItemCard->OnEnter(NewItemData);
    ItemCard->uiItemGrade->HideAllGrade();
    ItemCard->SetAuraActive(true);
    luminescence->PlayEffect(kCoolSeconds, Luminescence::PlayType::reverse);
    co_await Seconds(kCoolSeconds);

    ItemCard->PlayGradeEffect();
    SoundManager::OnPlay(TableKeys::Sound_SFXAdvancement2);
    GoSucText->SetActive(true);
    GoFanfare->SetActive(true);
    co_await CountStats(ItemData, NewItemData, true);
    co_await AwaitTouch();

    GoSucText->SetActive(false);
    co_await DropIntoWallet();
    RunOnce(onComplete);
    UnlockAndClose();
}

// The card grows brighter with each coin that reaches it.
Routine UIItemPromotionPopup::FlyCoins() {
    // Shared with the callbacks, so the count is still there for coins in flight if this routine
    // is killed.
    const auto arrivals = std::make_shared<int>(0);
    for (int i = 0; i < kCoinCount; ++i) {
        auto* coin = UIParticleManager::SpawnAndDramaticSprite(
            UIParticleManager::SpritePool(), ItemDataExtensions::GetCoinType(*NewItemData),
            ItemCard->GetNode()->Position(), kCoinStartRange, eUIParticleDirection::SquareVertex, false);
        LaunchItemCoin(coin, 1, [this, arrivals] {
            SoundManager::OnPlay(TableKeys::Sound_SFXAdvancement1);
            ItemCard->DoPunchScale();
            // The cast keeps this from being a whole-number division: the third coin gives 3 / 5 =
            // 0.6, and the fifth gives 1.
            luminescence->SetMaterialProgress(static_cast<float>(++*arrivals) / kCoinCount);
        });
        // Uneven gaps keep the coins from moving as one. The wait after the loop counts landings,
        // not launches, so Play swaps the item only after the last coin is in.
        co_await Seconds(Random::Range(0.01f, 0.05f));
    }
    while (*arrivals < kCoinCount) co_await NextFrame();
}

/*
 * Hides the wallet below the reveal and slides it up when the card is due. SetWallet comes first,
 * as it sets the point from which ShowWallet starts.
 */
#include "progression/items/reveals/UIItemWallet.h"

#include "data/enums/ItemEnums.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UIItemWallet);

namespace {
constexpr Vec2 kHiddenPosition{0, -800};
constexpr Vec2 kShownPosition{0, -200};
constexpr float kSlideSeconds = 1;
}  // namespace

void UIItemWallet::SetWallet(eItemType itemType) {
    // A slide still running from an earlier show would pull the wallet away from its hidden place.
    Tweens::Kill(RectTransformWallet);
    // A popup opens small, which brings what lies below the screen into view.
    RectTransformWallet->SetActive(false);
    RectTransformWallet->SetAnchoredPosition(kHiddenPosition);
    walletIconImage->SetSprite(itemType == eItemType::Helmet ? "ui_65" : "ui_66");
}

Routine UIItemWallet::ShowWallet() {
    RectTransformWallet->SetActive(true);
    Tweens::AnchorMove(RectTransformWallet, kShownPosition, kSlideSeconds).SetEase(Ease::OutBack);
    co_await Seconds(kSlideSeconds);
}

void UIItemWallet::Bind(Binder& bind) {
    bind.Field("RectTransformWallet", RectTransformWallet);
    bind.Field("walletIconImage", walletIconImage);
}

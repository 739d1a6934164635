// The two acts of a promotion: a coin that glows until the screen flashes, and the card taking its new grade.
#pragma once

#include "core/Method.h"
#include "progression/items/reveals/UIItemRevealPopup.h"

class Image;
class Text;
enum class eItemType;

class UIItemPromotionEffectPopup final : public UIBasePopup {
public:
    UIItemPromotionEffectPopup* SetCoin(eItemType itemType);
    // Runs behind the flash.
    UIItemPromotionEffectPopup* OnComplete(Method::FunctionVoid action);

    void Initialize() override;
    void OnEnter() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;
    Routine Glow();
    void Skip();

    Ref<Image> coinImage;
    Ref<Luminescence> luminescence;
    Ref<Node> skipButton;
    Method::FunctionVoid onComplete;
};

class UIItemPromotionPopup final : public UIItemRevealPopup {
public:
    // A copy of the item from before the promotion, and the item itself.
    UIItemPromotionPopup* SetData(std::shared_ptr<::ItemData> before, std::shared_ptr<::ItemData> promoted);
    // Runs when the card is in the wallet, just before the popup closes.
    UIItemPromotionPopup* OnComplete(PopupAction action);

    void Initialize() override;
    void OnEnter() override;

private:
    void Bind(Binder& bind) override;
    Routine Play();
    Routine FlyCoins();

    std::shared_ptr<::ItemData> ItemData, NewItemData;
    Ref<Text> TextGrade;
    Ref<Node> GoSucText;
    PopupAction onComplete;
};

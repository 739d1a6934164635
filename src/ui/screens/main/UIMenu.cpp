/*
 * Shows jewels, medals, level and experience from the user data, counting the two currencies up
 * and setting the rest at once. Taps on the counters go out as messages if their content is
 * unlocked, and the option button opens the options.
 */
#include "ui/screens/main/UIMenu.h"

#include "core/UtilText.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "ui/framework/SortingOrder.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/UIOptionPopup.h"

REGISTER_COMPONENT(UIMenu);

namespace {

constexpr float kCountUpSeconds = 0.5f;
constexpr std::string_view kMainCounterSprite = "ui_3";
constexpr std::string_view kSubCounterSprite = "ui_23";

void SendIfUnlockable(eContentUnlock content, eMessage message) {
    if (ContentUnlockManager::Instance()->IsContentUnlockable(content)) EventManager::Instance()->OnEvent(message);
}

}  // namespace

// Counts up over half a second but drops at once: 100 to 250 runs, 250 to 100 jumps. The old count
// is killed first, or it would go on writing over the new value. As set keeps shown in step with
// the label, a count interrupted at 180 goes on from 180.
void UIMenu::Counter::Show(std::uint64_t target, Writer write) {
    const auto set = [this, write](std::uint64_t value) {
        shown = value;
        label->SetText(write(value));
    };
    tweener.Kill();
    if (shown >= target) return set(target);
    tweener = Tweens::Count(label, shown, target, kCountUpSeconds, set);
}

void UIMenu::OnRenewal() {
    OnRenewalJewel();
    OnRenewalMedal();
    OnRenewalLevel();
}

void UIMenu::OnRenewalJewel() {
    // A negative jewel count shows as 0; turned into the unsigned type as it is, it would become a
    // huge number.
    jewels.Show(std::max(DataManager::UserData().jewel, 0), [](std::uint64_t count) { return std::to_string(count); });
}

void UIMenu::OnRenewalMedal() {
    medals.Show(DataManager::UserData().medal, Util::GetCurrencyText);
}

void UIMenu::OnRenewalLevel() {
    const UserData& user = DataManager::UserData();
    SliderUserLevel->SetValue(static_cast<float>(user.exp_inf / GameData_User_Extensions::GetMaxExp(user)));
    TextUserLevel->SetText(std::to_string(user.level));
}

void UIMenu::Bind(Binder& bind) {
    bind.Field("OffsetJewel", OffsetJewel);
    bind.Field("OffsetMedal", OffsetMedal);
    bind.Field("TextJewel", jewels.label);
    bind.Field("TextMedal", medals.label);
    bind.Field("TextUserLevel", TextUserLevel);
    bind.Field("SliderUserLevel", SliderUserLevel);
    bind.Field("ButtonJewel", ButtonJewel);
    bind.Field("ButtonMedal", ButtonMedal);
    bind.Field("ImageJewelBG", ImageJewelBG);
    bind.Field("ImageMedalBG", ImageMedalBG);
    bind.Field("ButtonOption", GoOptionButton);
    bind.Action("OnJewelTabClick", &UIMenu::OnJewelTabClick);
    bind.Action("OnMedalTabClick", &UIMenu::OnMedalTabClick);
    bind.Action("OnOptionClick", &UIMenu::OnOptionClick);
}

// The main look has no sorting order of its own. The other one lifts the bar over the popups, and
// there the counters take no taps and the option button is hidden.
void UIMenu::SetLook(bool isMain) {
    GetNode()->SetSortingOrder(isMain ? std::nullopt : std::optional(SortingOrder::kCurrencyBarOverPopups));
    for (Button* button : {ButtonJewel, ButtonMedal}) button->SetInteractable(isMain);
    for (Image* image : {ImageJewelBG, ImageMedalBG}) image->SetSprite(isMain ? kMainCounterSprite : kSubCounterSprite);
    GoOptionButton->SetActive(isMain);
}

void UIMenu::OnJewelTabClick() {
    SendIfUnlockable(eContentUnlock::Shop, eMessage::OnJewelTabClick);
}

void UIMenu::OnMedalTabClick() {
    SendIfUnlockable(eContentUnlock::Training, eMessage::OnMedalTabClick);
}

void UIMenu::OnOptionClick() {
    // Until this tutorial step is complete, a tap on the button does nothing.
    if (!DataManager::GameData().IsTutorialComplete(eTutorialState::FactoryPurchase)) return;
    UIPopupManager::Instance()->SetPopup<UIOptionPopup>()->OnBuild();
}

/*
 * Offers the languages as buttons and restarts the game in the chosen one. The popup gives each
 * button its language by position, and the button marks itself if that language is the current
 * one. A click starts a fade, and the switch itself runs from the fade's callback.
 */
#include "flow/language/UILanguagePopup.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/overlays/UIFade.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(LanguageButton);
REGISTER_COMPONENT(UILanguagePopup);

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kCoveredSeconds = 1;

// The order matters: the choice is stored and saved first, then the texts change, and only then
// are listeners told, so that whatever they look up is already in the new language. The restart
// comes last.
void SwitchTo(SystemLanguage language) {
    UIPopupManager::Instance()->ClearPopup();
    UIToastManager::Instance()->ClearToasts();
    DataManager::UserData().systemLanguage = language;
    DataManager::SaveData();
    LocalizeManager::Instance()->ChangeLanguage(language);
    EventManager::Instance()->OnEvent(eMessage::OnChangeLanguage);
    GameManager::Instance()->OnRestartGame(eGameState::World);
}

}  // namespace

void LanguageButton::Bind(Binder& bind) {
    bind.Field("TextButton", TextButton);
    bind.Field("ImageButton", ImageButton);
    bind.Action("OnClick", &LanguageButton::OnClick);
}

LanguageButton* LanguageButton::SetData(eLanguageType type) {
    LanguageType = type;
    return this;
}

void LanguageButton::OnRenewal() {
    // Compared as SystemLanguage, since that is what LocalizeManager keeps.
    const bool isCurrent =
        eLanguageTypeExtension::ToSystemLanguage(LanguageType) == LocalizeManager::Instance()->Language();
    TextButton->SetText(LocalizeManager::Localize(LanguageType));
    ImageButton->SetSprite(isCurrent ? "ui_7" : "ui_37");
}

void LanguageButton::OnClick() {
    // The language is captured by value, so the callback doesn't need this button, whose popup
    // SwitchTo clears.
    UIManager::Instance()
        ->ShowFade(kFadeSeconds, kFadeSeconds, kCoveredSeconds, 1, 1, 1)
        ->OnFadeInCallback([language = eLanguageTypeExtension::ToSystemLanguage(LanguageType)] { SwitchTo(language); });
}

void UILanguagePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("languageChangeButtonList", languageChangeButtonList);
}

void UILanguagePopup::OnRenewal() {
    // The buttons in the template must follow the order of eLanguageType: the third has index 2
    // and becomes ChineseSimplified.
    int index = 0;
    for (LanguageButton* button : languageChangeButtonList)
        button->SetData(static_cast<eLanguageType>(index++))->OnRenewal();
}

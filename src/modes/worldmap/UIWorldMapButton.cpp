/*
 * Shows one place of the world map as open or locked. Bind fills the node references from the XML,
 * and the setters use them unchecked, so they may run only after binding.
 */
#include "modes/worldmap/UIWorldMapButton.h"

#include "data/state/tutorial/TutorialData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/unlock/ContentUnlockManager.h"

REGISTER_COMPONENT(UIWorldMapButton);

void UIWorldMapButton::Bind(Binder& bind) {
    bind.Value("content", eContentUnlock);
    bind.Self(button);
    bind.Field("ImageIcon", ImageIcon);
    bind.Field("TextTitle", TextTitle);
    bind.Field("GoActive", GoActive);
    bind.Field("GoLock", GoLock);
    bind.Field("TextLock", TextLock);
}

bool UIWorldMapButton::IsContentUnlockable() const {
    // A button with the content None passes at once. One with any other content passes when the
    // WorldMap tutorial is reached, whichever content it names.
    return eContentUnlock == eContentUnlock::None || ContentUnlockManager::IsTutorialReached(eTutorialState::WorldMap);
}

void UIWorldMapButton::SetInteractable(bool isInteractable) {
    button->SetInteractable(isInteractable);
    GoActive->SetActive(isInteractable);
    GoLock->SetActive(!isInteractable);
}

void UIWorldMapButton::SetLockText(std::string_view text) {
    TextLock->SetText(text);
}

void UIWorldMapButton::SetText(std::string_view text) {
    TextTitle->SetText(text);
}

void UIWorldMapButton::SetIcon(const Sprite* sprite) {
    ImageIcon->SetSprite(sprite);
}

void UIWorldMapButton::SetClickListener(std::function<void()> action) {
    // Cleared first, so that setting a listener twice does not make one touch run both.
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
}

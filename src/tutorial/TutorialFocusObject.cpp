/*
 * A marker enters itself in TutorialManager's registry under its key and leaves it when destroyed
 * or renumbered.
 */
#include "tutorial/TutorialFocusObject.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "tutorial/TutorialManager.h"

REGISTER_COMPONENT(TutorialFocusObject);

void TutorialFocusObject::Bind(Binder& bind) {
    bind.Value("key", Key);
    bind.Value("focusType", FocusType);
}

void TutorialFocusObject::Awake() {
    // Kept so that numbers do not pile up: "slot" becomes "slot3" and later "slot5", not "slot35".
    baseKey = Key;
    TutorialManager::AddFocusObject(*this);
}

void TutorialFocusObject::SetNumber(std::optional<int> number) {
    // The registry finds the entry by Key, so this must precede the change of key.
    TutorialManager::RemoveFocusObject(*this);
    Key = baseKey + (number ? std::to_string(*number) : std::string());
    if (number) TutorialManager::AddFocusObject(*this);
}

void TutorialFocusObject::SetNumberAll(const Node& root, std::optional<int> number) {
    for (TutorialFocusObject* marker : root.GetComponentsInChildren<TutorialFocusObject>()) marker->SetNumber(number);
}

void TutorialFocusObject::OnDestroy() {
    TutorialManager::RemoveFocusObject(*this);
}

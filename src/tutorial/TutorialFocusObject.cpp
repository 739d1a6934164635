#include "tutorial/TutorialFocusObject.h"

#include "engine/scene/Binder.h"
#include "tutorial/TutorialManager.h"

REGISTER_COMPONENT(TutorialFocusObject);

void TutorialFocusObject::Bind(Binder& bind) {
    bind.Value("key", Key);
    bind.Value("focusType", FocusType);
}

void TutorialFocusObject::Awake() {
    TutorialManager::AddFocusObject(*this);
}

void TutorialFocusObject::OnDestroy() {
    TutorialManager::RemoveFocusObject(*this);
}

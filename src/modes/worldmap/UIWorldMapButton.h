// A place on the world map. TODO(modes): the map and its buttons' templates are still to come.
// XML: content (an eContentUnlock), a Button on the same node, GoActive, GoLock and TextLock.
#pragma once

#include "flow/unlock/UIContentIcon.h"

class Button;
class Text;

class UIWorldMapButton final : public UIContentIcon {
public:
    UIWorldMapButton() : UIContentIcon(eContentUnlock::None) {}

    bool IsContentUnlockable() const override;
    void SetInteractable(bool isInteractable);
    void SetLockText(std::string_view text);

protected:
    void Bind(Binder& bind) override;

private:
    Ref<Button> button;
    Ref<Node> GoActive, GoLock;
    Ref<Text> TextLock;
};

// A place on the world map: its picture and caption, and the lock look that its content's widget sets.
// XML: content (an eContentUnlock, as its number), a Button on the same node, ImageIcon, TextTitle, GoActive, GoLock
// and TextLock.
#pragma once

#include <functional>

#include "flow/unlock/UIContentIcon.h"

class Button;
class Image;
class Text;
struct Sprite;

class UIWorldMapButton final : public UIContentIcon {
public:
    UIWorldMapButton() : UIContentIcon(eContentUnlock::None) {}

    bool IsContentUnlockable() const override;
    void SetText(std::string_view text);
    void SetIcon(const Sprite* sprite);
    void SetInteractable(bool isInteractable);
    void SetLockText(std::string_view text);
    // Replaces whatever the button did before.
    void SetClickListener(std::function<void()> action);

protected:
    void Bind(Binder& bind) override;

private:
    Ref<Button> button;
    Ref<Image> ImageIcon;
    Ref<Text> TextTitle;
    Ref<Node> GoActive, GoLock;
    Ref<Text> TextLock;
};

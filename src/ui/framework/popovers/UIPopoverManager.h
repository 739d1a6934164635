// Keeps the one open popover, and is the last to hear every message. Its node covers the screen.
//
//     UIPopoverManager::Instance()->SetPopover<UIPopoverText>()->SetText(description)->Build();
#pragma once

#include "core/MonoSingleton.h"
#include "engine/base/TypeName.h"
#include "ui/framework/popovers/UIBasePopover.h"

class UIPopoverManager final : public MonoSingleton<UIPopoverManager> {
public:
    // Spawns the template named after the class, or `item`, in place of the open popover.
    template <class T>
    T* SetPopover(std::string_view item = {}) {
        return dynamic_cast<T*>(Open(item.empty() ? TypeName(typeid(T)) : std::string(item)));
    }

    void DespawnPopover(UIBasePopover* popover);
    void OnEvent(EventMessage& message);
    void ShowCanvas() { GetNode()->SetDrawn(true); }
    void HideCanvas() { GetNode()->SetDrawn(false); }

private:
    UIBasePopover* Open(const std::string& item);

    Ref<UIBasePopover> current;
};

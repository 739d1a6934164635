#include "ui/framework/popovers/UIPopoverManager.h"

#include "core/bus/EventMessage.h"
#include "core/pools/SpawnManager.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UIPopoverManager);

void UIPopoverManager::DespawnPopover(UIBasePopover* popover) {
    if (current == popover) current = nullptr;
    SpawnManager::UIPopoverPool()->Despawn(popover->GetNode());
}

void UIPopoverManager::OnEvent(EventMessage& message) {
    if (message.Id() == eMessage::PopoverHide) HideCanvas();
    if (message.Id() == eMessage::PopoverShow) ShowCanvas();
    if (current) current->OnEvent(message);
}

UIBasePopover* UIPopoverManager::Open(const std::string& item) {
    // Before the spawn: a restart may have put the listed popover back in the pool, to be handed out again now.
    if (current) current->CloseForce();
    current = SpawnManager::UIPopoverPool()->Spawn<UIBasePopover>(item, GetNode());
    if (current) current->Init();
    HideCanvas();
    return current;
}

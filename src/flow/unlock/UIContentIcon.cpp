/*
 * Registers widgets for unlocking when they start, and shows or hides icons through both activity
 * and scale.
 */
#include "flow/unlock/UIContentIcon.h"

#include "engine/scene/Node.h"
#include "flow/unlock/ContentUnlockManager.h"

void UIBaseContent::Start() {
    ContentUnlockManager::Instance()->AssignIContentAccess(eContentUnlock, this);
}

void UIContentIcon::Show(Node* node, bool isShown) {
    node->SetActive(isShown);
    node->SetLocalScale(isShown ? 1.0f : 0.0f);
}

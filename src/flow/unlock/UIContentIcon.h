// The bases of unlockable widgets. A class passes its content to the constructor and supplies its condition.
#pragma once

#include "engine/scene/Component.h"
#include "flow/unlock/IContentUnlock.h"

class UIBaseContent : public Component, public IContentUnlock {
public:
    Node* GetRectTransform() const override { return GetNode(); }

protected:
    explicit UIBaseContent(::eContentUnlock content) : eContentUnlock(content) {}

    // Registers the widget; an override must call it.
    void Start() override;

    ::eContentUnlock eContentUnlock;
};

// Absent while locked.
class UIContentIcon : public UIBaseContent {
public:
    void SetLock() override { Show(GetNode(), false); }
    void SetUnlock() override { Show(GetNode(), true); }

    // Active at full scale, or inactive at none.
    static void Show(Node* node, bool isShown);

protected:
    using UIBaseContent::UIBaseContent;
};

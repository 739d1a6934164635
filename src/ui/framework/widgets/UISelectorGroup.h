// A group of cards of which one is selected.
#pragma once

#include "core/Method.h"
#include "engine/scene/Component.h"

class IUISelector {
public:
    virtual ~IUISelector() = default;
    virtual void OnSelectChange(bool selected) = 0;
};

// The cards must live as long as the group.
class UISelectorGroup final : public Component {
public:
    void AddSelector(IUISelector* card);
    // Tells every card, and then the owner.
    void OnSelect(IUISelector* card);
    IUISelector* GetSelector() const { return selector; }

    Method::FunctionTemplate<IUISelector*> onSelect;

private:
    std::vector<IUISelector*> selectorList;
    IUISelector* selector = nullptr;
};

/*
 * Tracks the selected card and tells the listed cards about each selection.
 */
#include "ui/framework/widgets/UISelectorGroup.h"

#include "core/Util.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UISelectorGroup);

void UISelectorGroup::AddSelector(IUISelector* card) {
    if (!Util::Find(card, selectorList)) selectorList.push_back(card);
}

void UISelectorGroup::OnSelect(IUISelector* card) {
    // Stored before the calls below, so GetSelector already returns the new card inside them.
    selector = card;
    for (IUISelector* listed : selectorList) listed->OnSelectChange(listed == card);
    if (onSelect) onSelect(card);
}

// Promoting an item from the management popup.
#pragma once

#include <memory>

struct ItemData;

// Takes the coins and raises the grade in one step, so that no save can hold one without the other; then shows it.
void PromoteItem(const std::shared_ptr<ItemData>& item);

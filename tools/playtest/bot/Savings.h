// What the bot keeps its jewels for: the next time travel, at the price that the vacation's popup last showed. The
// habits that spend jewels on things that can wait, skill draws and the shop's deals, spend only what lies above it.
#pragma once

#include <optional>

#include "playtest/bot/Sight.h"

class Savings final {
public:
    // Once a travel has been seen for sale; until then nothing is held back, since none can be taken.
    void SeeTravelPrice(Figure price) { travelPrice = price; }
    // Whether the jewels shown pay the price and still leave the reserve.
    bool Allows(Figure price, Figure jewels) const { return price + travelPrice.value_or(0) <= jewels; }

private:
    std::optional<Figure> travelPrice;
};

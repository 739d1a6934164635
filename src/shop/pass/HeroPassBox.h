// The opening of a hero pass item box: the box, then the item drawn from it, kept or turned into coins.
#pragma once

#include <functional>
#include <memory>

#include "core/Method.h"
#include "data/enums/ShopEnums.h"

struct PassData;

namespace HeroPassBox {

// Opens on top of what is open. Which level pays is asked only when the box has opened, so that a level taken in the
// meantime pays nothing; `onKept` runs once the item is given.
void Open(int boxType, std::function<std::shared_ptr<PassData>()> levelToPay, PASS_TYPE track,
          Method::FunctionVoid onKept);

}  // namespace HeroPassBox

#include "progression/gear/UIGearUnlimitOffer.h"

namespace UIGearUnlimitOffer {

bool IsOffered() {
    return false;
}

void Open() {}

}  // namespace UIGearUnlimitOffer

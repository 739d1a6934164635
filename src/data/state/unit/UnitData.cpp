/*
 * Makes a unit record with a fresh random Guid and the given key.
 */
#include "data/state/unit/UnitData.h"

#include "engine/base/Random.h"

UnitData::UnitData(std::string_view key) : Guid(Random::Guid()) {
    Key = key;
}

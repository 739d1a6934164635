// Big numbers as doubles, so that a failure prints a number and a comparison can allow for cut thousandths.
#pragma once

#include <string>

#include "bignum/Infinite.h"

inline double Real(const Infinite& value) {
    return std::stod(value.ToStringFull(3, false));
}

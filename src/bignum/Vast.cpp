#include "bignum/Vast.h"

Vast::Vast(int value) {
    for (int position = 1; value > 0; value /= Infinite::kBase) values[position++] = value % Infinite::kBase;
}

int Vast::CurrentDigit() const {
    int position = static_cast<int>(values.size()) - 1;
    while (position >= 0 && values[position] <= 0) --position;
    return position;
}

Infinite Vast::ToInfinite() const {
    Infinite result;
    const int top = CurrentDigit();
    for (int position = top; position >= 0 && position > top - Infinite::kGroups; --position) {
        result.Addition(values[position], position);
    }
    return result;
}

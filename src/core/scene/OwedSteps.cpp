#include "core/scene/OwedSteps.h"

#include <utility>

#include "engine/scene/Looks.h"

void OwedSteps::Step(const Lifeline& owner, float size) {
    // Steps of another size come after those owed, so those are made first.
    if (owedCount > 0 && size != owedSize) Settle();
    owedSize = size;
    ++owedCount;
    if (Looks::AreDrawn()) return Settle();
    if (std::exchange(isSettleOwed, true)) return;
    Looks::Owe([this, owner] {
        if (owner.IsAlive() && std::exchange(isSettleOwed, false)) Settle();
    });
}

void OwedSteps::Settle() {
    if (owedCount > 0) make(owedSize, std::exchange(owedCount, 0));
}

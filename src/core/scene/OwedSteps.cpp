/*
 * Counts steps of equal size and hands them to `make` together: at once when looks are drawn and
 * this one is in sight, otherwise through a callback left with Looks.
 */
#include "core/scene/OwedSteps.h"

#include <utility>

#include "engine/scene/Looks.h"

void OwedSteps::Step(const Lifeline& owner, const Node& shownBy, float size) {
    // Steps of another size come after those owed, so those are made first.
    if (owedCount > 0 && size != owedSize) Settle();
    owedSize = size;
    ++owedCount;
    const bool isInSight = Looks::IsInSight(shownBy);
    if (Looks::AreDrawn() && isInSight) return Settle();
    // One waiting callback covers all the steps counted until it runs.
    if (std::exchange(isSettleOwed, true)) return;
    auto settle = [this, owner] {
        // The owner is tested first, because `this` is gone once the owner is.
        if (owner.IsAlive() && std::exchange(isSettleOwed, false)) Settle();
    };
    if (!isInSight) return Looks::OweInSight(shownBy, owner, std::move(settle));
    Looks::Owe(std::move(settle));
}

void OwedSteps::Settle() {
    // The count is zeroed before `make` runs, so a Settle from inside it repeats nothing.
    if (owedCount > 0) make(owedSize, std::exchange(owedCount, 0));
}

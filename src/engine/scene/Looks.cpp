#include "engine/scene/Looks.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace {
struct LookState {
    bool areDrawn = true;
    std::vector<std::function<void()>> owed;
};

LookState& State() {
    return Engine::Current().Service<LookState>();
}
}  // namespace

namespace Looks {
bool AreDrawn() {
    return State().areDrawn;
}

void SetDrawn(bool drawn) {
    State().areDrawn = drawn;
    if (drawn) Settle();
}

bool AreSeen(const Node& node) {
    return AreDrawn() && node.IsDrawnInHierarchy();
}

void Owe(std::function<void()> settle) {
    State().owed.push_back(std::move(settle));
}

void Settle() {
    auto& owed = State().owed;
    // A settling may owe again, or destroy what owes: it waits for the next time.
    for (const auto& settle : std::exchange(owed, {})) settle();
}
}  // namespace Looks

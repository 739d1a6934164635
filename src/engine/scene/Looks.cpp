#include "engine/scene/Looks.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace {
struct LookState {
    bool areDrawn = true;
    std::vector<std::pair<Lifeline, std::function<void()>>> owed;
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

void Owe(const Object& owner, std::function<void()> settle) {
    State().owed.emplace_back(owner.GetLifeline(), std::move(settle));
}

void Settle() {
    auto& owed = State().owed;
    // A settling may owe again, or destroy what owes: it waits for the next time.
    for (const auto& [life, settle] : std::exchange(owed, {})) {
        if (life.IsAlive()) settle();
    }
}
}  // namespace Looks

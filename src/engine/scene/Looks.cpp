#include "engine/scene/Looks.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace {
struct LookState;
// The engine's, found without a look-up: nearly every look asks it every frame. It lives as long as its engine.
LookState* current = nullptr;

struct LookState {
    LookState() { current = this; }
    ~LookState() { current = nullptr; }
    LookState(const LookState&) = delete;
    LookState& operator=(const LookState&) = delete;

    bool areDrawn = true;
    std::vector<std::function<void()>> owed;
    std::vector<std::function<void()>> owedToSight;
};

// A settling may owe again, or destroy what owes: it waits for the next time.
void SettleAll(std::vector<std::function<void()>>& owed) {
    for (const auto& settle : std::exchange(owed, {})) settle();
}

LookState& State() {
    return current ? *current : Engine::Current().Service<LookState>();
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

void OweSight(std::function<void()> settle) {
    State().owedToSight.push_back(std::move(settle));
}

void Settle() {
    SettleAll(State().owedToSight);
    SettleAll(State().owed);
}

void SettleForLabels() {
    SettleAll(State().owed);
}
}  // namespace Looks

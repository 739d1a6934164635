#include "engine/scene/Looks.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace {
// A look owed until its node comes into sight.
struct SightDebt {
    const Node* node;
    Lifeline life;
    std::function<void()> settle;
};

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
    std::vector<SightDebt> owedInSight;
};

// A settling may owe again, or destroy what owes: it waits for the next time.
void SettleAll(std::vector<std::function<void()>>& owed) {
    for (const auto& settle : std::exchange(owed, {})) settle();
}

LookState& State() {
    return current ? *current : Engine::Current().Service<LookState>();
}

// Last, as a settling before may switch on what brings a node into sight. Drawn frames ask every time, so the owners'
// lifelines and then their nodes are fetched together, not one after the other.
void SettleInSight(std::vector<SightDebt>& owed) {
    if (owed.empty()) return;
    for (const SightDebt& debt : owed) debt.life.Prefetch();
    for (const SightDebt& debt : owed) {
        if (debt.life.IsAlive()) __builtin_prefetch(debt.node);
    }
    std::vector<std::function<void()>> due;
    std::erase_if(owed, [&due](SightDebt& debt) {
        if (debt.life.IsAlive() && !Looks::IsInSight(*debt.node)) return false;
        due.push_back(std::move(debt.settle));
        return true;
    });
    for (const auto& settle : due) settle();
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

bool IsInSight(const Node& node) {
    return node.ActiveInHierarchy() && node.IsDrawnInHierarchy();
}

void Owe(std::function<void()> settle) {
    State().owed.push_back(std::move(settle));
}

void OweSight(std::function<void()> settle) {
    State().owedToSight.push_back(std::move(settle));
}

void OweInSight(const Node& node, Lifeline life, std::function<void()> settle) {
    State().owedInSight.push_back({&node, std::move(life), std::move(settle)});
}

void Settle() {
    SettleAll(State().owedToSight);
    SettleAll(State().owed);
    SettleInSight(State().owedInSight);
}

void SettleForLabels() {
    SettleAll(State().owed);
    SettleInSight(State().owedInSight);
}
}  // namespace Looks

#include "engine/tweens/Tweens.h"

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Node.h"
#include "engine/tweens/TweenState.h"

namespace {
using Value4 = TweenState::Value;

// A two-number property of a node.
struct Property {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};
constexpr int kX = 0;
constexpr int kY = 1;

// How far ahead of the tween it steps the walk fetches the next: about the time one step of a tween takes.
constexpr std::size_t kFetchedAhead = 8;

auto& Playing() {
    return Engine::Current().Service<PlayingTweens>().list;
}

// `shownBy` is the node whose drawing alone shows what `write` changes, if there is one.
std::shared_ptr<TweenState> Begin(const Object* target, Value4 end, float seconds, std::function<Value4()> read,
                                  std::function<void(Value4, float)> write, const Node* shownBy = nullptr) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->shownBy = shownBy;
    if (target) state->targetLife = target->GetLifeline();
    state->end = end;
    state->duration = std::max(seconds, 0.0f);
    state->read = std::move(read);
    state->write = std::move(write);
    state->Play();
    return state;
}

// `offset` gives what to add to the value at each progress.
template <class Offset>
std::shared_ptr<TweenState> BeginBoth(Node* node, const Property& property, Vec2 to, float seconds, Offset offset) {
    if (!node) return nullptr;
    return Begin(
        node, {to, 0, 0}, seconds, [node, &property] { return Value4((node->*property.get)(), 0, 0); },
        [node, &property, offset](Value4 value, float t) { (node->*property.set)(Vec2(value) + offset(t)); }, node);
}

Tween Both(Node* node, const Property& property, Vec2 to, float seconds) {
    return Tween(BeginBoth(node, property, to, seconds, [](float) { return Vec2{}; }));
}

// The node's drawing alone shows a change to its own pose or alpha, or to its graphic's look.
const Node* ShownBy(const Node* node) {
    return node;
}
const Node* ShownBy(const Graphic* graphic) {
    return graphic->GetNode();
}

template <class Target, class Get, class Set>
Tween Single(const Target* target, float to, float seconds, Get get, Set set) {
    if (!target) return {};
    return Tween(Begin(
        target, Value4(to), seconds, [get] { return Value4(get()); }, [set](Value4 value, float) { set(value.x); },
        ShownBy(target)));
}

Tween OneAxis(Node* node, const Property& property, int axis, float to, float seconds) {
    const auto set = [node, &property, axis](float value) {
        Vec2 both = (node->*property.get)();
        both[axis] = value;
        (node->*property.set)(both);
    };
    return Single(
        node, to, seconds, [node, &property, axis] { return (node->*property.get)()[axis]; }, set);
}

Tween Arcs(Node* node, const Property& property, Vec2 to, float height, int jumps, float seconds) {
    const auto lift = [height, jumps](float t) {
        const float phase = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
        return Vec2{0, height * 4 * phase * (1 - phase)};
    };
    return Tween(BeginBoth(node, property, to, seconds, lift)).SetEase(Ease::Linear);
}

// The share of a punch's amount at progress t: out and back by turns, each swing weaker, the last ending at rest.
float Swing(float t, int swings, float elasticity) {
    const auto peak = [=](int index) {
        if (index <= 0 || index >= swings) return 0.0f;
        const float strength = 1 - static_cast<float>(index - 1) / static_cast<float>(swings);
        return index % 2 == 1 ? strength : -strength * Clamp01(elasticity);
    };
    const float position = Clamp01(t) * static_cast<float>(swings);
    const int index = FloorToInt(position);
    return Lerp(peak(index), peak(index + 1), Evaluate(Ease::InOutSine, position - static_cast<float>(index)));
}
}  // namespace

namespace Tweens {
Tween Move(Node* node, Vec2 to, float seconds) {
    return Both(node, kPosition, to, seconds);
}
Tween MoveX(Node* node, float to, float seconds) {
    return OneAxis(node, kPosition, kX, to, seconds);
}
Tween MoveY(Node* node, float to, float seconds) {
    return OneAxis(node, kPosition, kY, to, seconds);
}
Tween LocalMove(Node* node, Vec2 to, float seconds) {
    return Both(node, kLocalPosition, to, seconds);
}
Tween LocalMoveX(Node* node, float to, float seconds) {
    return OneAxis(node, kLocalPosition, kX, to, seconds);
}
Tween LocalMoveY(Node* node, float to, float seconds) {
    return OneAxis(node, kLocalPosition, kY, to, seconds);
}
Tween AnchorMove(Node* node, Vec2 to, float seconds) {
    return Both(node, kAnchoredPosition, to, seconds);
}
Tween AnchorMoveX(Node* node, float to, float seconds) {
    return OneAxis(node, kAnchoredPosition, kX, to, seconds);
}
Tween AnchorMoveY(Node* node, float to, float seconds) {
    return OneAxis(node, kAnchoredPosition, kY, to, seconds);
}
Tween Scale(Node* node, Vec2 to, float seconds) {
    return Both(node, kScale, to, seconds);
}
Tween SizeDelta(Node* node, Vec2 to, float seconds) {
    return Both(node, kSizeDelta, to, seconds);
}

Tween Jump(Node* node, Vec2 to, float height, int jumps, float seconds) {
    return Arcs(node, kPosition, to, height, jumps, seconds);
}

Tween LocalJump(Node* node, Vec2 to, float height, int jumps, float seconds) {
    return Arcs(node, kLocalPosition, to, height, jumps, seconds);
}

Tween AnchorJump(Node* node, Vec2 to, float height, int jumps, float seconds) {
    return Arcs(node, kAnchoredPosition, to, height, jumps, seconds);
}

Tween Rotate(Node* node, float degrees, float seconds) {
    return Single(
        node, degrees, seconds, [node] { return node->LocalRotation(); },
        [node](float angle) { node->SetLocalRotation(angle); });
}

Tween PunchScale(Node* node, Vec2 amount, float seconds, int vibrato, float elasticity) {
    if (!node) return {};
    for (const auto& other : Playing()) {
        // One that is still waiting out its delay has moved nothing. The other's completion is still owed.
        if (other->target == node && other->isPunch && other->isPlaying && other->hasStarted && other->IsAlive()) {
            other->write(other->start, 0);
            other->elapsed = other->delay + static_cast<double>(other->duration) * other->loops;
        }
    }
    auto state = BeginBoth(node, kScale, {}, seconds,
                           [=](float t) { return amount * PunchShare(t, seconds, vibrato, elasticity); });
    state->isPunch = true;
    return Tween(state).SetRelative();
}

float PunchShare(float t, float seconds, int vibrato, float elasticity) {
    return Swing(t, std::max(2, SaturateCast<int>(static_cast<float>(vibrato) * seconds)), elasticity);
}

Tween Tint(Graphic* graphic, Color to, float seconds) {
    if (!graphic) return {};
    const auto pack = [](Color color) { return Value4{color.r, color.g, color.b, color.a}; };
    return Tween(Begin(
        graphic, pack(to), seconds, [=] { return pack(graphic->GetColor()); },
        [graphic](Value4 value, float) {
            graphic->SetColor({value.r, value.g, value.b, value.a});
        },
        ShownBy(graphic)));
}

Tween Fade(Graphic* graphic, float alpha, float seconds) {
    return Single(
        graphic, alpha, seconds, [graphic] { return graphic->GetColor().a; },
        [graphic](float value) { graphic->SetAlpha(value); });
}

Tween Fade(Node* node, float alpha, float seconds) {
    return Single(
        node, alpha, seconds, [node] { return node->Alpha(); }, [node](float value) { node->SetAlpha(value); });
}

Tween Value(const Object* target, float from, float to, float seconds, std::function<void(float)> set) {
    auto state = Begin(target, Value4(to), seconds, nullptr, [set](Value4 value, float) { set(value.x); });
    state->start = Value4(from);
    return Tween(state);
}

Tween Count(const Object* target, std::uint64_t from, std::uint64_t to, float seconds,
            std::function<void(std::uint64_t)> set) {
    return Value(target, 0, 1, seconds, [from, to, set](float t) {
        const std::uint64_t span = from < to ? to - from : from - to;
        const auto share = SaturateCast<std::uint64_t>(std::round(static_cast<double>(span) * t));
        const std::uint64_t done = t >= 1 ? span : std::min(share, span);
        set(from < to ? from + done : from - done);
    });
}

Tween Age(const Object* target, float seconds, std::function<void(double)> set) {
    auto state = Begin(target, Value4(1), seconds, nullptr, nullptr);
    state->writeAge = std::move(set);
    return Tween(state);
}

// A parked one of `target` goes back on the list first.
void UnparkOf(const Object* target) {
    auto& parked = Engine::Current().Service<PlayingTweens>().parked;
    const auto isOf = [target](const auto& state) { return state->target == target; };
    // Most targets have none parked (a hero's death asks for each of its marks): no copy of the list then.
    if (!target || std::ranges::none_of(parked, isOf)) return;
    for (const auto& state : std::vector(parked)) {
        if (state->target == target) state->Unpark();
    }
}

void Kill(const Object* target) {
    UnparkOf(target);
    for (const auto& state : Playing()) {
        if (!target || state->target != target) continue;
        // Killed, it leaves its target where it stands now, which the next tween may start from.
        state->Settle();
        state->isKilled = true;
    }
}

void Pause(const Object* target) {
    UnparkOf(target);
    for (const auto& state : Playing()) {
        if (!target || state->target != target) continue;
        state->Settle();
        state->isPlaying = false;
        PlayingTweens::NoteGap(*state);
    }
}

bool IsTweening(const Object* target) {
    const auto isOf = [target](const auto& state) {
        return state->target == target && state->isPlaying && state->IsAlive();
    };
    const auto& playing = Engine::Current().Service<PlayingTweens>();
    return std::ranges::any_of(playing.list, isOf) || std::ranges::any_of(playing.parked, isOf);
}

int PlayingCount() {
    const auto isGoingOn = [](const auto& state) { return state->isPlaying && state->IsAlive(); };
    const auto& playing = Engine::Current().Service<PlayingTweens>();
    return static_cast<int>(std::ranges::count_if(playing.list, isGoingOn) +
                            std::ranges::count_if(playing.parked, isGoingOn));
}

double Clock() {
    return Engine::Current().Service<PlayingTweens>().clock;
}

void Step() {
    auto& playing = Engine::Current().Service<PlayingTweens>();
    auto& list = playing.list;
    const float seconds = Time::DeltaTime();
    // Back on the list before the clock moves on, so that this step is theirs too.
    const bool isDrawn = Looks::AreDrawn();
    if (isDrawn && !playing.parked.empty()) playing.Unpark();
    // Before the walk: one made during it is stepped first by the next.
    playing.clock += seconds;
    const auto isGoingOn = [](const TweenState& state) { return state.isPlaying && state.IsAlive(); };
    bool hasGaps = std::exchange(playing.hasGaps, false);
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // The states lie all over memory: the next ones, and then what tells whether their targets live, are
        // fetched while this one steps.
        if (i + kFetchedAhead < count) __builtin_prefetch(list[i + kFetchedAhead].get());
        if (i + kFetchedAhead / 2 < count) list[i + kFetchedAhead / 2]->targetLife.Prefetch();
        TweenState& state = *list[i];
        if (isGoingOn(state)) state.Advance(seconds);
        if (!isGoingOn(state)) {
            // It ended, or its target died, or a callback killed it.
            hasGaps = true;
        } else if (state.CanPark() && !state.isParked && !(isDrawn && state.IsInSight())) {
            // Out of sight, drawn frames leave it waiting too.
            if (state.IsInSight()) {
                state.isParked = true;
                state.parkedAt = playing.clock;
            } else {
                state.ParkUnseen();
            }
            playing.parked.push_back(list[i]);
            hasGaps = true;
        }
    }
    // One that a callback of this step paused is noticed as well. One that began during the step and died in it stays
    // listed, dead, until the next: nothing plays a dead tween again.
    if (!(std::exchange(playing.hasGaps, false) || hasGaps)) return;
    std::erase_if(list, [&isGoingOn](const auto& state) {
        // A parked one waits off the list, still counted as listed.
        if (state->isParked) return true;
        state->isListed = isGoingOn(*state);
        return !state->isListed;
    });
}
}  // namespace Tweens

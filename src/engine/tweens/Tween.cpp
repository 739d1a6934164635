#include "engine/tweens/Tween.h"

#include "engine/Engine.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Node.h"
#include "engine/tweens/TweenState.h"
#include "engine/tweens/Tweens.h"

namespace {
// Summed float steps fall a hair short of the duration they add up to.
constexpr double kTimeTolerance = 1e-4;

// Calls a copy: the callback may replace itself.
void Call(const std::function<void()>& callback) {
    if (callback) std::function{callback}();
}
}  // namespace

void PlayingTweens::NoteGap(const TweenState& state) {
    if (state.isListed) Engine::Current().Service<PlayingTweens>().hasGaps = true;
}

void PlayingTweens::Owe() {
    if (std::exchange(Engine::Current().Service<PlayingTweens>().isOwing, true)) return;
    Looks::Owe([] { Engine::Current().Service<PlayingTweens>().Settle(); });
}

void PlayingTweens::Settle() {
    isOwing = false;
    // A write may start a tween, which joins the end of the list and owes nothing yet.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) list[i]->Settle();
    // A parked one has gone on since the last settling; a write may unpark another.
    for (const auto& state : std::vector(parked)) state->Settle();
    std::erase_if(parked, [](const auto& state) {
        if (state->isPlaying && state->IsAlive()) return false;
        state->StopWaitingForSight();
        state->isParked = false;
        state->isListed = false;
        return true;
    });
    // The next settling writes them again, but for those out of sight.
    if (parked.size() > unseen) Owe();
}

void PlayingTweens::Unpark() {
    if (parked.size() == unseen) return;
    // Those out of sight stay, in their order.
    const auto back = std::ranges::stable_partition(parked, [](const auto& state) { return state->isUnseen; });
    for (const auto& state : back) {
        state->CatchUpParked();
        state->isParked = false;
    }
    list.insert(list.end(), back.begin(), back.end());
    parked.erase(back.begin(), back.end());
    std::ranges::stable_sort(list, {}, [](const auto& state) { return state->order; });
}

void TweenState::Play() {
    if (!IsAlive()) return;
    isPlaying = true;
    if (std::exchange(isListed, true)) return;
    auto& playing = Engine::Current().Service<PlayingTweens>();
    order = ++playing.joined;
    playing.list.push_back(shared_from_this());
}

void TweenState::CatchUpParked() {
    if (!isParked) return;
    const double clock = Engine::Current().Service<PlayingTweens>().clock;
    elapsed += clock - std::exchange(parkedAt, clock);
}

bool TweenState::IsInSight() const {
    return !shownBy || Looks::IsInSight(*shownBy);
}

void TweenState::ParkUnseen() {
    auto& playing = Engine::Current().Service<PlayingTweens>();
    isParked = true;
    isUnseen = true;
    ++playing.unseen;
    parkedAt = playing.clock;
    if (std::exchange(isOwedInSight, true)) return;
    Looks::OweInSight(*shownBy, targetLife, [weak = weak_from_this()] {
        const auto state = weak.lock();
        if (!state) return;
        state->isOwedInSight = false;
        // Taken back by its handle meanwhile, it owes nothing.
        if (!state->StopWaitingForSight()) return;
        if (state->IsAlive()) state->Apply();
        // Parked still: the next drawn step takes it back in its order, and until then each settling writes it, as
        // any parked one.
        PlayingTweens::Owe();
    });
}

bool TweenState::StopWaitingForSight() {
    if (!std::exchange(isUnseen, false)) return false;
    --Engine::Current().Service<PlayingTweens>().unseen;
    return true;
}

void TweenState::Unpark() {
    if (!isParked) return;
    CatchUpParked();
    // One out of sight goes on from where it would stand now.
    if (StopWaitingForSight() && IsAlive()) Apply();
    isParked = false;
    auto& playing = Engine::Current().Service<PlayingTweens>();
    const auto self = shared_from_this();
    std::erase(playing.parked, self);
    // One parked in this very step is still there until the step combs the list. Otherwise at the end: a step walking
    // the list now does not reach it, and drawing sorts the list again.
    if (std::ranges::find(playing.list, self) == playing.list.end()) playing.list.push_back(self);
}

void TweenState::Advance(float seconds) {
    elapsed += isBackwards ? -seconds : seconds;
    if (!isBackwards && elapsed < delay) return;

    if (!std::exchange(hasStarted, true)) {
        Call(onStart);
        if (!isPlaying || !IsAlive()) return;
    }
    if (!std::exchange(hasValues, true)) {
        if (read) start = read();
        if (isRelative) end += start;
    }

    const double last = delay + static_cast<double>(duration) * loops;
    const bool isRewound = isBackwards && elapsed <= delay + kTimeTolerance;
    const bool isComplete = !isBackwards && loops != Tween::kForever && elapsed >= last - kTimeTolerance;
    if (isRewound || isComplete) {
        elapsed = isRewound ? delay : last;
        isPlaying = false;
    }
    if (isRewound || isComplete) {
        Apply();
    } else {
        Write();
    }
    Call(onUpdate);
    if (IsAlive() && isComplete) Call(onComplete);
    if (IsAlive() && isRewound) Call(onRewind);
}

void TweenState::Write() {
    if (isLook && !Looks::AreDrawn()) {
        if (!std::exchange(isOwed, true)) PlayingTweens::Owe();
    } else {
        Apply();
    }
}

void TweenState::Settle() {
    // One out of sight waits for sight; any other parked one owes whatever time has passed since it was last written.
    if (isUnseen) return;
    if ((std::exchange(isOwed, false) || isParked) && IsAlive()) Apply();
}

void TweenState::Apply() {
    CatchUpParked();
    isOwed = false;
    if (writeAge) return writeAge(std::max(elapsed - delay, 0.0));
    const double instant = isBackwards ? 0 : 1;
    const double passes = duration > 0 ? std::max(elapsed - delay, 0.0) / duration : instant;
    // The end of a pass belongs to that pass, so that a tween stops exactly on its target.
    const double pass = std::max(std::ceil(passes - kTimeTolerance) - 1, 0.0);
    float t = passes - pass > 1 - kTimeTolerance ? 1.0f : static_cast<float>(passes - pass);
    if (loopType == LoopType::Yoyo && std::fmod(pass, 2.0) == 1.0) t = 1 - t;
    float eased = curve ? curve(t) : Evaluate(ease, t);
    if (loopType == LoopType::Incremental) eased += static_cast<float>(pass);
    write(eased == 1 ? end : Lerp(start, end, eased), eased);
}

Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetEase(std::function<float(float)> curve) const {
    if (state) state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (state) {
        state->loops = count < 0 ? kForever : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative() const {
    if (state) state->isRelative = true;
    return *this;
}

Tween Tween::SetLook() const {
    if (state) state->isLook = true;
    return *this;
}

Tween Tween::From(Vec2 value) const {
    // A look worked out from its time has no value to start from.
    if (state && state->IsAlive() && !state->writeAge) {
        state->read = nullptr;
        state->start = {value, 0, 0};
        state->write(state->start, 0);
    }
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (state) state->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (state) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnRewind(std::function<void()> callback) const {
    if (state) state->onRewind = std::move(callback);
    return *this;
}

double Tween::Elapsed() const {
    if (!state) return 0;
    state->CatchUpParked();
    return state->elapsed;
}

bool Tween::IsPlaying() const {
    return state && state->isPlaying && state->IsAlive();
}

void Tween::Play() const {
    if (!state) return;
    state->Unpark();
    state->isBackwards = false;
    state->Play();
}

void Tween::PlayBackwards() const {
    if (!state) return;
    state->Unpark();
    state->isBackwards = true;
    state->Play();
}

void Tween::Pause() const {
    if (!state) return;
    state->Unpark();
    // Paused, it leaves its target where it stands now, which others may change from there.
    state->Settle();
    state->isPlaying = false;
    PlayingTweens::NoteGap(*state);
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Rewind() const {
    if (!state || !state->IsAlive()) return;
    state->Unpark();
    state->elapsed = 0;
    state->hasStarted = false;
    state->isPlaying = false;
    PlayingTweens::NoteGap(*state);
    // What it showed last is undone: nothing is owed any more.
    state->isOwed = false;
    if (!state->hasValues) return;
    if (state->writeAge) {
        state->writeAge(0);
    } else {
        state->write(state->start, 0);
    }
}

float Tweens::ShareAt(double seconds, float duration) {
    // As a step and Apply reckon it: within the tolerance of its end, it has ended.
    if (duration <= 0 || seconds >= duration - kTimeTolerance) return 1;
    const double passes = std::max(seconds, 0.0) / duration;
    return passes > 1 - kTimeTolerance ? 1.0f : static_cast<float>(passes);
}

void Tween::CatchUp(double seconds) const {
    if (!state || !state->IsAlive()) return;
    state->Unpark();
    state->elapsed = seconds;
    // As its steps would have: started once one step was past its delay.
    if (seconds <= 0 || seconds < state->delay || std::exchange(state->hasStarted, true)) return;
    Call(state->onStart);
    if (!state->IsAlive()) return;
    if (!std::exchange(state->hasValues, true)) {
        if (state->read) state->start = state->read();
        if (state->isRelative) state->end += state->start;
    }
    state->Write();
}

void Tween::Kill() const {
    if (!state) return;
    state->Unpark();
    // Killed, it leaves its target where it stands now, which the next tween may start from.
    state->Settle();
    state->isKilled = true;
}

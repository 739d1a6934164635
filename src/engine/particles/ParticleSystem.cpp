#include "engine/particles/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/base/Fetch.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Resting.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {
// Seeds each system's own source, apart from the game's, so that a change to an effect never changes play. Systems
// are made in the same order in every run, so each effect still looks the same from one run to the next.
struct SystemCount {
    std::uint64_t made = 0;
};

// Whether any system of the branch passes the test, trying the node's own first and then its children's, in the
// order of Node::GetComponentsInChildren, without gathering the branch's components into lists: an effect is played
// at every hit. Nothing done to a system here changes the tree.
template <class Test>
bool AnyLayer(const Node& node, const Test& test) {
    for (const auto& component : node.Components()) {
        auto* layer = dynamic_cast<ParticleSystem*>(component.get());
        if (layer && test(*layer)) return true;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (AnyLayer(*node.Child(i), test)) return true;
    }
    return false;
}

template <class Action>
void ForEachLayer(const Node& node, const Action& action) {
    AnyLayer(node, [&action](ParticleSystem& layer) {
        action(layer);
        return false;
    });
}

template <class T>
T Pick(const std::vector<T>& list, RandomSource& random) {
    return list.empty() ? T{} : list[random.Range(0, static_cast<int>(list.size()))];
}
}  // namespace

ParticleSystem::ParticleSystem() : random(++Engine::Current().Service<SystemCount>().made) {}

void ParticleSystem::Bind(Binder& bind) {
    Graphic::Bind(bind);
    ParseValue("0.6:1 1:0", fade);
    ParseValue("1", grow);
    bind.Value("sprites", sprites);
    bind.Value("colors", colors);
    bind.Value("burst", burst);
    bind.Value("rate", rate);
    bind.Value("delay", delay);
    bind.Value("duration", duration);
    bind.Value("loop", loops);
    bind.Value("autoplay", playsOnEnable);
    bind.Value("life", life);
    bind.Value("speed", speed);
    bind.Value("angle", angle);
    bind.Value("size", size);
    bind.Value("tilt", tilt);
    bind.Value("spin", spin);
    bind.Value("area", area);
    bind.Value("radius", radius);
    bind.Value("gravity", gravity);
    bind.Value("drag", drag);
    bind.Value("grow", grow);
    bind.Value("fade", fade);
    bind.Value("align", isAligned);
    bind.Value("additive", isAdditive);
}

void ParticleSystem::OnEnable() {
    if (playsOnEnable) Begin();
}

void ParticleSystem::Play() {
    ForEachLayer(*GetNode(), [](ParticleSystem& layer) { layer.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachLayer(*GetNode(), [](ParticleSystem& layer) {
        layer.CatchUpRest();
        layer.isEmitting = false;
    });
}

void ParticleSystem::Clear() {
    ForEachLayer(*GetNode(), [](ParticleSystem& layer) {
        layer.CatchUpRest();
        layer.Reset();
    });
}

bool ParticleSystem::IsPlaying() {
    // A system that is not running would never finish, and whoever waits for it would wait for ever.
    const auto isBusy = [](ParticleSystem& layer) {
        layer.CatchUpRest();
        return layer.IsRunning() && (layer.isEmitting || layer.lastingSeconds > 0);
    };
    return isBusy(*this) || AnyLayer(*GetNode(), isBusy);
}

void ParticleSystem::OnDisable() {
    if (std::exchange(isResting, false)) Rouse(FramePhase::Animate);
    Reset();
}

void ParticleSystem::Begin() {
    CatchUpRest();
    isEmitting = true;
    hasBurst = false;
    time = -delay;
    owed = 0;
}

void ParticleSystem::Reset() {
    isEmitting = false;
    lastingSeconds = 0;
    unseenSeconds = 0;
    unseenEmissions.clear();
    particles.clear();
    lifetimes.clear();
}

void ParticleSystem::Animate() {
    if (!IsIdle()) Step(Looks::AreSeen(*GetNode()));
    if (Looks::AreDrawn()) return;
    // Nothing can see it until a frame is drawn, and until then it is only asked now and then.
    stepsTaken = WalksPassed(FramePhase::Animate);
    isResting = true;
    Rest(FramePhase::Animate);
    Resting::Join(*this, &ParticleSystem::RouseFromRest);
}

void ParticleSystem::CatchUpRest() {
    if (!isResting) return;
    const std::int64_t passed = WalksPassed(FramePhase::Animate);
    // An idle step changes nothing, and only a call, which catches up first, ends the idleness.
    for (; stepsTaken < passed && !IsIdle(); ++stepsTaken) Step(false);
    stepsTaken = passed;
}

void ParticleSystem::RouseFromRest(Component& component) {
    auto& system = static_cast<ParticleSystem&>(component);
    if (!system.isResting) return;
    system.CatchUpRest();
    system.isResting = false;
    system.Rouse(FramePhase::Animate);
}

void ParticleSystem::Step(bool isSeen) {
    if (IsIdle()) return;
    const float step = Time::DeltaTime();
    lastingSeconds -= step;
    if (isSeen) {
        CatchUp();
        Age(step);
    } else {
        unseenSeconds += step;
        // What was emitted longer ago than the longest life is spent by now.
        while (!unseenEmissions.empty() && unseenSeconds - oldestUnseenAt >= LongestLife()) {
            unseenEmissions.pop_front();
            if (!unseenEmissions.empty()) oldestUnseenAt = unseenEmissions.front().at;
        }
    }

    time += step;
    if (!isEmitting || time < 0) return;
    const auto emit = [this, isSeen](int count) {
        if (count <= 0) return;
        lastingSeconds = LongestLife();
        if (isSeen) {
            Emit(count);
        } else {
            if (unseenEmissions.empty()) oldestUnseenAt = unseenSeconds;
            unseenEmissions.push_back({unseenSeconds, count});
        }
    };
    if (!std::exchange(hasBurst, true)) emit(burst);
    owed += rate * step;
    emit(FloorToInt(owed));
    owed -= std::floor(owed);
    if (time < duration) return;
    isEmitting = loops;
    hasBurst = duration <= 0;
    time = 0;
}

// Most steps spend no particle: the ages alone are a tight loop, and the lists are only combed when one is done.
void ParticleSystem::Age(float seconds) {
    bool isAnySpent = false;
    for (Lifetime& lifetime : lifetimes) {
        lifetime.age += seconds;
        isAnySpent |= lifetime.age >= lifetime.life;
    }
    if (!isAnySpent) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lifetimes.size(); ++i) {
        if (lifetimes[i].age >= lifetimes[i].life) continue;
        if (kept != i) {
            lifetimes[kept] = lifetimes[i];
            particles[kept] = particles[i];
        }
        ++kept;
    }
    lifetimes.resize(kept);
    particles.resize(kept);
}

void ParticleSystem::CatchUp() {
    if (unseenSeconds == 0) return;
    const float caughtUp = std::exchange(unseenSeconds, 0.0f);
    Age(caughtUp);
    for (const UnseenEmission& emission : unseenEmissions) {
        const std::size_t first = lifetimes.size();
        Emit(emission.count);
        for (std::size_t i = first; i < lifetimes.size(); ++i) lifetimes[i].age = caughtUp - emission.at;
    }
    unseenEmissions.clear();
    // Those of its emissions that are spent by now.
    Age(0);
}

void ParticleSystem::Emit(int count) {
    const auto within = [this](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };
    for (int i = 0; i < count; ++i) {
        // Each takes its own share of the arc, so that a small burst is not lopsided.
        const Vec2 direction = DirectionOf(Lerp(angle.x, angle.y, (i + random.Value()) / count));
        const Vec2 place = area * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
        const Vec2 start = place + direction * radius;
        const Sprite* sprite = Pick(sprites, random);
        const Color color = Pick(colors, random);
        const Vec2 velocity = direction * within(speed);
        lifetimes.push_back({0, within(life)});
        particles.push_back({sprite, color, start, velocity, within(size), within(tilt), within(spin)});
    }
}

Rect ParticleSystem::WorldBounds() const {
    const float seconds = std::max(life.x, life.y);
    const float flight = seconds * (std::max(std::abs(speed.x), std::abs(speed.y)) + std::abs(gravity) * seconds / 2);
    return GetNode()->ToWorld().Bounds(Rect::Around({}, area).Grown(radius + flight + std::max(size.x, size.y)));
}

void ParticleSystem::Expect() const {
    Fetch::All(particles);
    Fetch::All(lifetimes);
}

void ParticleSystem::Draw(Painter& painter) {
    // Nothing but drawing reads the particles, so drawing is when they catch up.
    CatchUpRest();
    CatchUp();
    std::vector<FigurePart>& parts = FigureParts();
    parts.clear();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const Particle& particle = particles[i];
        if (!particle.sprite) continue;
        const float age = lifetimes[i].age;
        const float slowing = std::exp(-drag * age);
        const Vec2 fall{0, -gravity * age};
        const Vec2 position =
            particle.start + particle.velocity * (drag > 0 ? (1 - slowing) / drag : age) + fall * age / 2.0f;
        const float heading = isAligned ? AngleOf(particle.velocity * slowing + fall) : 0;
        const float share = age / lifetimes[i].life;
        const Vec2 scale = grow.At(share) * particle.size / std::max(particle.sprite->size.x, particle.sprite->size.y);

        Color tint = GetColor() * particle.color;
        tint.a *= Clamp01(fade.At(share));
        parts.push_back(
            {particle.sprite,
             GetNode()->ToWorld() * Affine::Of(position, heading + particle.tilt + particle.spin * age, scale),
             {.tint = tint, .isAdditive = isAdditive}});
    }
    painter.DrawFigure(parts);
}

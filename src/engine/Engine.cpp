/*
 * Runs the game's frames in one fixed order: clock, loading and starting, input, physics, updates,
 * routines, tweens, animation, late updates, and only then the destruction of doomed nodes.
 * Services are made when first asked for, each in the slot of its type, and destroyed in the
 * reverse order of their making. The constructor makes the clock first, so the clock outlasts the
 * other services.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Resting.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"

double Time::Unscaled() {
    return Device::Current().MonotonicSeconds() - Clock::current->realStart;
}
void Time::SetScale(float scale) {
    // What rests out of the frames' walk takes the steps it missed at the length they had.
    Resting::RouseAll();
    Engine::Current().Service<Scene>().WakeTimed();
    // A negative scale becomes zero, so that game time can stop but not run backwards.
    Clock::current->scale = std::max(scale, 0.0f);
}

Device& Device::Current() {
    return Engine::Current().GetDevice();
}

Engine::Engine(Device& device, const EngineOptions& options) : device(device), screenSize(options.screenSize) {
    // Thrown before anything is set, so the running engine stays the current one; a failed
    // constructor runs no destructor that would clear it.
    if (current) throw std::logic_error("an engine is already running");
    current = this;
    Time::Clock& clock = Service<Time::Clock>();
    clock.realStart = device.MonotonicSeconds();
    Time::Clock::current = &clock;
    Random::Seed(options.seed);
}

Engine::~Engine() {
    // The scene quits while the other services still stand.
    Service<Scene>().Quit();
    // The list is read afresh each time round: a service made by a destructor lands at the back
    // and is destroyed next.
    while (!creationOrder.empty()) {
        const std::size_t slot = creationOrder.back();
        creationOrder.pop_back();
        // Moved out first: a destructor may ask for another service and so grow the list.
        std::exchange(services[slot], nullptr).reset();
    }
    Time::Clock::current = nullptr;
    current = nullptr;
}

void Engine::Step() {
    device.OnFrame();
    Time::Clock& clock = *Time::Clock::current;
    ++clock.frame;
    // The step is fixed, however long the frame really took: a scale of 2 moves game time by two
    // frames' length, a scale of 0 by none.
    clock.now += static_cast<double>(clock.scale) / Time::kFramesPerSecond;

    Scene& scene = Service<Scene>();
    Scheduler& scheduler = Service<Scheduler>();
    scene.LoadRequested();
    scene.StartNewComponents();
    Input::Dispatch();
    // Before the routines, so that a collider which one of them switches on for a single frame is seen.
    Physics::Step();
    scene.Run(FramePhase::Update);
    scheduler.Step(Segment::Update);
    Tweens::Step();
    Canvas::FollowCamera();
    scene.Run(FramePhase::Animate);
    scene.Run(FramePhase::LateUpdate);
    scheduler.Step(Segment::EndOfFrame);
    scene.DestroyDoomed();
    Service<Audio>().Step();
    // Once more, since late updates and end-of-frame routines have run after the first call.
    Canvas::FollowCamera();
}

void Engine::Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::RunFor(float seconds) {
    // Rounded to whole frames, so a time well under half a frame runs none.
    Step(RoundToInt(seconds * Time::kFramesPerSecond));
}

void Engine::SetPaused(bool paused) {
    // Setting the state it already has does nothing, so the scene and the audio hear only of
    // changes.
    if (std::exchange(isPaused, paused) == paused) return;
    if (paused) Input::CancelPress();
    Service<Audio>().SetPaused(paused);
    Service<Scene>().SetPaused(paused);
}

std::size_t Engine::NewServiceSlot() {
    // The count belongs to the process and not to an engine, so a type keeps its slot when a later
    // engine is made.
    static std::size_t count = 0;
    return count++;
}

void Engine::AddService(std::size_t slot, std::shared_ptr<void> service) {
    // Slots may be filled out of order: if slot 5 comes first, the list grows to six and the empty
    // ones stay null until asked for.
    if (slot >= services.size()) services.resize(slot + 1);
    services[slot] = std::move(service);
    creationOrder.push_back(slot);
}

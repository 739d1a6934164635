// A busy frame, stepped and drawn: 200 ten-bone rigs, 500 tweens, 200 routines and 100 labels that change every frame.
// The time is the main thread's, less the GL driver's.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Random.h"
#include "engine/platform/Process.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Templates.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kRigs = 200;
constexpr int kLabels = 100;
// These frames are stepped and drawn like the others, but their times are thrown away.
constexpr int kWarmUpFrames = 50;
constexpr int kFrames = 500;

// The move is relative, so each node swings between its own random place and a point 40 units
// right and 40 up from it. It loops for ever and so is still playing in the last frame.
Node* Scatter(std::string_view xml) {
    Node* node = Templates::Current().InstantiateText(xml);
    node->SetLocalPosition({Random::Range(-450.0f, 450.0f), Random::Range(-950.0f, 850.0f)});
    Tweens::LocalMove(node, {40, 40}, 1).SetRelative().SetLoops(Tween::kForever, LoopType::Yoyo);
    return node;
}

// Each label starts from its own random count, and the text differs in every frame. For a count of
// 123 the decimals are 861 % 100, which gives "123.61K". The loop has no end, so the routine stays
// alive for the whole run.
Routine Count(Text* label) {
    for (int count = Random::Range(0, 1000);; ++count) {
        label->SetText(fmt::format("{}.{:02}K", count, count * 7 % 100));
        co_await NextFrame();
    }
}

Routine Flicker(Node* node) {
    for (;;) {
        node->SetAlpha(Random::Range(0.8f, 1.0f));
        co_await NextFrame();
    }
}

void FillScene() {
    for (int i = 0; i < kRigs; ++i) {
        Node* rig = Scatter(R"(<Skeleton skeleton="puppet" animation="cheer" loop="true" scale=".7"/>)");
        // The second tween of each rig: 200 rigs with two and 100 labels with one make the 500.
        Tweens::Scale(rig, 0.8f, 0.7f).SetLoops(Tween::kForever, LoopType::Yoyo);
        // Every other rig flickers, which adds 100 routines to the 100 of the labels.
        if (i % 2 == 0) Routines::Run(Flicker(rig));
    }
    for (int i = 0; i < kLabels; ++i) {
        Routines::Run(Count(Scatter(R"(<Text style="bold" width="260" height="60"/>)")->GetComponent<Text>()));
    }
}

void BusyFrame(benchmark::State& state) {
    SimulatedDevice device;
    // Set before the engine is built on the device.
    device.assetFolder = Process::FindAssetFolder().parent_path() / "tests/gallery/assets";
    const Vec2Int size = EngineOptions().screenSize;
    const Window window(Window::Offscreen{size});
    Engine engine(device);
    Renderer renderer;
    FillScene();

    const auto frame = [&] {
        const std::chrono::nanoseconds start = Process::ThreadTime();
        engine.Step();
        renderer.DrawFrame(size);
        // Thread time leaves out whatever the thread spends asleep. It is read before Finish is
        // called, so the cost of finishing the frame is not counted either.
        const std::chrono::duration<double> spent = Process::ThreadTime() - start - renderer.DriverTime();
        renderer.Finish();
        return spent.count();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    // The loop's own clock is ignored because of UseManualTime: only the seconds returned by
    // frame() count, over exactly kFrames iterations.
    for ([[maybe_unused]] auto iteration : state) state.SetIterationTime(frame());

    state.counters["draw_calls"] = renderer.DrawCalls();
    state.counters["tweens"] = Tweens::PlayingCount();
    state.counters["routines"] = Routines::Count();
    // A scene that reported problems may not have drawn what was meant to be measured, so the run
    // is marked as failed with the first of them.
    if (!Diagnostics::Problems().empty()) state.SkipWithError(Diagnostics::Problems().front().c_str());
}

BENCHMARK(BusyFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

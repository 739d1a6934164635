/*
 * Runs the desktop main loop against an offscreen window and reads the outcome from a component
 * that records pauses and then quits; without that quit, nothing in these tests would end the
 * loop. Window events are queued before the loop starts. Frame pacing and the hold on a data
 * folder are tested without the loop.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"

using testing::ElementsAre;

namespace {

// Notes the pauses it is told of, and ends the game in its second frame.
class Witness final : public Component {
public:
    std::vector<std::string> log;
    // Grows together with the pause and resume entries of the log, so index 0 is the first pause
    // and 1 the resume after it.
    std::vector<double> pauseTimes;

private:
    void OnApplicationPause(bool paused) override {
        log.push_back(paused ? "pause" : "resume");
        pauseTimes.push_back(Time::Unscaled());
    }

    void Update() override {
        if (Time::FrameCount() != 2) return;
        log.push_back("frame");
        Engine::Current().Quit();
    }
};

class MainLoopTest : public testing::Test {
protected:
    // Members are initialised before this body runs, so the witness already lives through this
    // frame and quits in the next one, inside Run.
    MainLoopTest() { engine.Step(); }

    static void Send(SDL_WindowEventID what) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
        SDL_PushEvent(&event);
    }

    // The order matters: the device takes its paths from the folders, the engine takes the device,
    // and the witness joins the current scene.
    SimulatedDevice folders;
    DesktopDevice device{folders.dataFolder, folders.dataFolder};
    Window window{Window::Offscreen{{54, 108}}};
    Engine engine{device};
    Witness& witness = *Scene::Current().Root()->AddChild("Witness")->AddComponent<Witness>();
};

TEST_F(MainLoopTest, MinimisingPausesButLosingTheFocusDoesNot) {
    for (const auto what : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST})
        Send(what);
    MainLoop(engine, device, window).Run();
    EXPECT_THAT(witness.log, ElementsAre("pause", "resume", "frame"));
}

TEST_F(MainLoopTest, TheComputersSleepCountsAsTimeAway) {
    MainLoop loop(engine, device, window);
    device.SetLag(-3600);
    loop.Run();
    // A wrong log must stop the test here, since the next line indexes both pause times.
    ASSERT_THAT(witness.log, ElementsAre("pause", "resume", "frame"));
    EXPECT_GE(witness.pauseTimes[1] - witness.pauseTimes[0], 3599);
}

TEST(FramePacerTest, GivesFiftyStepsASecondOnAnyDisplayAndForgetsAStall) {
    for (const int rate : {30, 60, 144}) {
        FramePacer pacer(0);
        int steps = 0;
        for (int frame = 0; frame < 10 * rate; ++frame) steps += pacer.TakeSteps(static_cast<double>(frame) / rate);
        EXPECT_NEAR(steps, 500, 1) << rate;
        // The jump of about ten seconds is worth some 500 steps. It is cut to the maximum and the
        // rest is dropped, so a millisecond later no step is due.
        EXPECT_EQ(pacer.TakeSteps(20), FramePacer::kMaxSteps);
        EXPECT_EQ(pacer.TakeSteps(20.001), 0);
    }
}

TEST(DesktopDeviceTest, ADataFolderHasOneGameAtATime) {
    const SimulatedDevice folders;
    const std::filesystem::path data = folders.dataFolder / "not/yet/there";
    // The optional lets the test end the first device, and with it the hold on the folder, at a
    // chosen moment.
    std::optional<DesktopDevice> first(std::in_place, "", data);
    EXPECT_THROW(DesktopDevice("", data), std::runtime_error);
    first.reset();
    EXPECT_NO_THROW(DesktopDevice("", data));
}

}  // namespace

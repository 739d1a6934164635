/*
 * Measures what the game costs: the time of its frames, its draw calls, and how much is alive in
 * it. The two timing commands put a FrameTimer on the session, whose drawFrame hook makes
 * Session::Step draw each frame and hand it to the timer. The numbers are read from the timer
 * while it still lives, and its end gives the session back its undrawn frames.
 */
#include <fmt/format.h>

#include <numeric>

#include "engine/base/Time.h"
#include "engine/platform/Process.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "playtest/Commands.h"
#include "playtest/Script.h"

namespace {

// Long enough for a popup to spring open and fill.
constexpr double kAftermathSeconds = 1;
constexpr std::chrono::minutes kPrewarmPatience(1);

// While it lives, every frame of the session is drawn and timed.
class FrameTimer final {
public:
    explicit FrameTimer(Session& session) : session(session) {
        // Making the context and filling the atlas is the work of a launch and its idle moments, not of a frame.
        Renderer& renderer = session.Draw();
        renderer.Prewarm(kPrewarmPatience);
        renderer.Finish();
        // Set only after the warm-up, and the clock is read last, so that none of the setup counts
        // towards the first frame.
        session.drawFrame = [this] { EndFrame(); };
        start = Process::ThreadTime();
    }
    // The hook holds this object's address, so a copy would not be the one that gets the frames.
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;
    // Runs also when a timed line throws; a hook left behind would call into a timer that is gone.
    ~FrameTimer() { session.drawFrame = nullptr; }

    std::vector<double> milliseconds;
    int mostDrawCalls = 0;

private:
    void EndFrame() {
        const Renderer& renderer = session.Draw(Atlas::Misses::Defer);
        // Covers the game's step and the drawing on this thread, without the driver's share: 9 ms
        // of thread time with 2 ms in the driver count as 7.
        const std::chrono::duration<double, std::milli> spent = Process::ThreadTime() - start - renderer.DriverTime();
        milliseconds.push_back(spent.count());
        mostDrawCalls = std::max(mostDrawCalls, renderer.DrawCalls());
        // Finishing falls between the two clock readings, so neither this frame nor the next pays
        // for it.
        renderer.Finish();
        start = Process::ThreadTime();
    }

    Session& session;
    std::chrono::nanoseconds start{};
};

// Has no braces of its own, so that profile can put these fields into its larger object.
std::string Census() {
    return fmt::format(R"("heroes":{},"nodes":{},"tweens":{},"routines":{},"rss_mb":{:.1f})",
                       CountHeroes() ? std::to_string(*CountHeroes()) : "null", Scene::Current().NodeCount(),
                       Tweens::PlayingCount(), Routines::Count(), Process::ResidentMegabytes());
}

void RunProfile(Line line) {
    // At least one frame, since the mean divides by the count and the percentile needs an entry.
    const int frames = std::max(1, SaturateCast<int>(line.arguments.Seconds() * Time::kFramesPerSecond));
    FrameTimer timer(line.session);
    line.session.Step(frames);
    std::vector<double>& times = timer.milliseconds;
    std::ranges::sort(times);
    line.out << fmt::format(R"({{"frame_ms_mean":{:.3f},"frame_ms_p99":{:.3f},"draw_calls_max":{},{}}})",
                            std::reduce(times.begin(), times.end()) / frames, times[times.size() * 99 / 100],
                            timer.mostDrawCalls, Census())
             << '\n';
}

void RunSlowestFrame(Line line) {
    const std::string timed = line.arguments.Rest();
    FrameTimer timer(line.session);
    Script::RunLine(line.session, timed, line.out);
    // Catches what the line sets off after it returns, and gives the maximum below a frame to look
    // at even if the line itself ran none.
    line.session.RunFor(kAftermathSeconds);
    line.out << fmt::format("{:5.1f} ms  {}\n", std::ranges::max(timer.milliseconds), timed);
}

void RunCensus(Line line) {
    line.out << '{' << Census() << "}\n";
}

constexpr Command kCommands[] = {{"profile", RunProfile}, {"slowest-frame", RunSlowestFrame}, {"census", RunCensus}};

}  // namespace

std::span<const Command> MeasureCommands() {
    return kCommands;
}

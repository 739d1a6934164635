// The game's program.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Process.h"
#include "engine/platform/Speakers.h"
#include "engine/platform/Window.h"
#include "engine/render/Sprite.h"
#include "engine/sprites/Drawing.h"

namespace {

constexpr Vec2Int kIconSize(128);

// The order of the locals matters: they are destroyed in reverse, so the application goes before
// the engine, and the engine before the window and device.
void Play(const std::string& dataFolder, const ApplicationOptions& options) {
    std::random_device entropy;
    // Two 32-bit draws fill the 64-bit seed. The first is widened before the shift, since shifting
    // a 32-bit value by 32 is undefined.
    const EngineOptions engineOptions{.seed = std::uint64_t{entropy()} << 32 | entropy()};

    DesktopDevice device(Process::FindAssetFolder(), dataFolder);
    Window window("Brassmoor", engineOptions.screenSize);
    Engine engine(device, engineOptions);
    // Sprites are looked up only once the engine exists. Without the icon the game still starts.
    if (const Sprite* icon = Sprites::Find("app_icon")) window.SetIcon(icon->drawing->Rasterise(kIconSize));
    Audio::Current().Connect(OpenSpeakers());
    Application application(engine, options);
    MainLoop(engine, device, window).Run();
}

}  // namespace

// The try covers the whole of main, so an exception from start-up or from the running game ends in
// one line on stderr and a failing exit code.
int main(int argc, char** argv) try {
    std::string dataFolder;
    ApplicationOptions options;
    CLI::App commandLine("Brassmoor: a factory of heroes.");
    commandLine.add_option("--data-dir", dataFolder, "Where the save lives")->type_name("DIR");
    commandLine.add_option("--flag", options.flags, "Changes a build flag")->type_name("NAME=VALUE");
    commandLine
        .add_option("--scene", options.firstScene, "Opens this scene in place of the title, such as BalanceTest")
        ->type_name("NAME");
    // This macro returns from main by itself for --help or a bad argument, so Play is not reached
    // then.
    CLI11_PARSE(commandLine, argc, argv);

    Play(dataFolder, options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "brassmoor: {}\n", error.what());
    return EXIT_FAILURE;
}

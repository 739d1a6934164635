// Shows the gallery scene in a real window, through the game's own main loop. Takes the asset and the data folder.
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("usage: gallery ASSET_FOLDER DATA_FOLDER");
    DesktopDevice device(argv[1], argv[2]);
    Window window("Gallery", EngineOptions().screenSize);
    Engine engine(device);
    Scene::Current().Load("Gallery");
    MainLoop(engine, device, window).Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "gallery: {}\n", error.what());
    return EXIT_FAILURE;
}

// Runs an engine in a window: feeds it the player's input, steps it in real time and draws it.
#pragma once

#include "engine/platform/FramePacer.h"
#include "engine/render/Renderer.h"

class DesktopDevice;
class Engine;
class Window;
union SDL_Event;

class MainLoop final {
public:
    MainLoop(Engine& engine, DesktopDevice& device, Window& window);

    // Returns when the game quits or the window is closed.
    void Run();

private:
    void Frame();
    void Handle(const SDL_Event& event);
    void SetPaused(bool paused);
    void NoticeSuspension();
    Vec2 ToScreen(int x, int y) const;

    Engine& engine;
    DesktopDevice& device;
    Window& window;
    Renderer renderer;
    FramePacer pacer;
    double lastStepped;
};

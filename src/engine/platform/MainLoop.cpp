/*
 * Handles the window's events, steps the engine as often as real time asks, and draws after
 * stepping. Each turn of the loop first drains the event queue, so input is queued before the step
 * that follows it. The pacer and lastStepped both hold moments of the device's clock and are
 * restarted together at every change of pause, so that time spent paused is not made up with
 * steps.
 */
#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <thread>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/platform/Window.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Looks.h"

namespace {

constexpr std::chrono::milliseconds kPrewarmBudget(2);
// A gap this long between two frames means that the computer was asleep.
constexpr double kSuspensionSeconds = 30;

std::optional<Key> KeyOf(SDL_Keysym key) {
    // These three go by their place: many layouts have no back-quote, or put digits behind shift.
    if (key.scancode == SDL_SCANCODE_GRAVE) return Key::BackQuote;
    if (key.scancode == SDL_SCANCODE_1) return Key::Digit1;
    if (key.scancode == SDL_SCANCODE_2) return Key::Digit2;
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        default: return std::nullopt;
    }
}

void QueueKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym);
    // A held key repeats only where text is edited or the cursor moves: holding Left queues many
    // presses, holding Enter just one. An empty key equals none of the four.
    const bool mayRepeat = key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
    if (key && (!event.repeat || mayRepeat)) Input::QueueKey(*key, event.state == SDL_PRESSED);
}

}  // namespace

MainLoop::MainLoop(Engine& engine, DesktopDevice& device, Window& window)
    : engine(engine),
      device(device),
      window(window),
      pacer(device.MonotonicSeconds()),
      lastStepped(device.MonotonicSeconds()) {}

void MainLoop::Run() {
    while (!engine.IsQuitting()) {
        SDL_Event event;
        // While paused, the loop sleeps here until an event comes instead of spinning. That event
        // is handled at once, and the next line takes whatever else has queued up.
        if (engine.IsPaused() && SDL_WaitEvent(&event)) Handle(event);
        while (SDL_PollEvent(&event)) Handle(event);
        // Asked again because the events just handled may have paused the engine or quit it.
        if (!engine.IsPaused() && !engine.IsQuitting()) Frame();
    }
}

void MainLoop::Frame() {
    NoticeSuspension();
    // No step may be due yet; then nothing is drawn and the frame only sleeps.
    if (const int steps = pacer.TakeSteps(device.MonotonicSeconds()); steps > 0) {
        engine.Step(steps);
        lastStepped = device.MonotonicSeconds();
        // What waited out of sight and has come into it takes its look first.
        Looks::Settle();
        renderer.DrawFrame(window.PixelSize(), Atlas::Misses::Defer);
        window.Present();
        // Sprites are prewarmed only after a single step. A frame that had several to catch up on
        // goes without, so as not to fall further behind.
        if (steps == 1) renderer.Prewarm(kPrewarmBudget);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsToNextStep(device.MonotonicSeconds())));
}

void MainLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return engine.Quit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
            // A minimised window can come back maximised as well as restored. Maximising one that
            // was never minimised also lands here, and SetPaused then does nothing.
            if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                SetPaused(false);
            }
            return;
        // SDL reports the first finger on a touch screen as the mouse.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::QueuePointerDown(ToScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::QueuePointerUp(ToScreen(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION: return Input::QueuePointerMove(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return Input::QueueWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return QueueKey(event.key);
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        default: return;
    }
}

void MainLoop::SetPaused(bool paused) {
    if (paused == engine.IsPaused()) return;
    engine.SetPaused(paused);
    // Without a fresh start for both, an hour spent minimised would look like a suspension in
    // NoticeSuspension and like an hour of steps due to the pacer.
    lastStepped = device.MonotonicSeconds();
    pacer = FramePacer(lastStepped);
}

// The computer gives no warning before it sleeps, so the pause is delivered afterwards, dated when the sleep began.
void MainLoop::NoticeSuspension() {
    // Measured from the last step, so a gap of 29 seconds passes as a slow frame while one of 45
    // is delivered as a pause.
    const double gap = device.MonotonicSeconds() - lastStepped;
    if (gap < kSuspensionSeconds) return;
    device.SetLag(gap);
    SetPaused(true);
    // The lag is taken back before resuming, so that SetPaused restarts the pacer and lastStepped
    // from the present and the same gap is not noticed twice.
    device.SetLag(0);
    SetPaused(false);
}

Vec2 MainLoop::ToScreen(int x, int y) const {
    return Letterbox(window.PixelSize()).ToScreen(window.ToPixels({x, y}));
}

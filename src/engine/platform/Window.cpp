#include "engine/platform/Window.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/SdlHandles.h"
#include "engine/render/Bitmap.h"

namespace {

// Leaves room for the title bar.
constexpr float kDisplayShare = 0.92f;
constexpr int kSmallestWidth = 180;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

// With no display SDL falls back, unasked, on a driver that shows nothing.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

glm::ivec2 FitToDisplay(glm::ivec2 proportions) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return proportions / 2;
    const glm::vec2 room = glm::vec2(display.w, display.h) * kDisplayShare / glm::vec2(proportions);
    const int width = std::lround(proportions.x * std::min({room.x, room.y, 1.0f}));
    return {width, width * proportions.y / proportions.x};
}

}  // namespace

// The other constructors delegate to this one, so that the destructor also runs when they throw.
Window::Window() = default;

Window::Window(const std::string& title, glm::ivec2 proportions) : Window() {
    // A click that gives the window the focus is a tap like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
    if (FellBackOnInvisibleDriver()) throw std::runtime_error("no display to open a window on (is DISPLAY set?)");

    Create(title, FitToDisplay(proportions), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestWidth);
    SDL_GL_SetSwapInterval(1);
}

Window::Window(Offscreen surface) : Window() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing reads events here, so SDL must not turn Ctrl+C into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw off screen");
    Create("", surface.size, SDL_WINDOW_HIDDEN);
}

Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
}

void Window::Create(const std::string& title, glm::ivec2 size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The driver, like SDL's video system, stays loaded until the process ends: unloading it leaks what it holds.
    SDL_GL_LoadLibrary(nullptr);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail("the graphics driver does not offer OpenGL ES 3.0");
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::vec2 Window::ToPixels(glm::vec2 pointer) const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return glm::vec2(pointer.x, size.y - pointer.y) * glm::vec2(PixelSize()) / glm::vec2(glm::max(size, 1));
}

void Window::SetIcon(const Bitmap& icon) {
    const glm::ivec2 size = icon.Size();
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Bitmap::Pixel*>(icon.Data()), size.x, size.y,
                                                                32, size.x * sizeof(Bitmap::Pixel),
                                                                SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window, surface.get());
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

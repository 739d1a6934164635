// A window with an OpenGL ES 3 context that is current for as long as it lives.
#pragma once

#include <glm/glm.hpp>
#include <string>

class Bitmap;
struct SDL_Window;

class Window final {
public:
    struct Offscreen {
        glm::ivec2 size;
    };

    // The largest window of the given proportions that the display has room for. Throws with a message for the player
    // when there is no display or no OpenGL ES 3.
    Window(const std::string& title, glm::ivec2 proportions);
    // A surface of exactly this size that needs no display.
    explicit Window(Offscreen surface);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    glm::ivec2 PixelSize() const;
    // From the system's pointer coordinates to pixels from the bottom left corner.
    glm::vec2 ToPixels(glm::vec2 pointer) const;
    void SetIcon(const Bitmap& icon);
    void Present();

private:
    Window();

    void Create(const std::string& title, glm::ivec2 size, unsigned flags);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

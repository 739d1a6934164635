// Owning pointers for SDL's objects. For source files only: it brings in SDL.
#pragma once

#include <SDL.h>

#include <memory>

template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter<SDL_FreeSurface>>;
using SdlString = std::unique_ptr<char, SdlDeleter<SDL_free>>;

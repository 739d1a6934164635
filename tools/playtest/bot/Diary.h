// What the bot did and saw, as lines of "seconds <tab> event <tab> figure" from which the pacing is worked out.
#pragma once

#include <filesystem>
#include <fstream>

#include "playtest/bot/Sight.h"

class Diary final {
public:
    // With an empty path it keeps nothing.
    explicit Diary(const std::filesystem::path& path);

    void Write(double seconds, std::string_view event, Figure figure);

private:
    std::ofstream file;
};

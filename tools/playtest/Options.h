// How a playtest run is set up, from the command line and from a script's own "#options" line.
#pragma once

#include <optional>

#include "app/Application.h"
#include "engine/Engine.h"

struct PlayOptions {
    std::string script;
    // Empty: a fresh temporary folder.
    std::string dataFolder;
    // When given, the engine runs on these assets by itself, without the game.
    std::string assetFolder;
    std::uint64_t seed = EngineOptions().seed;
    Vec2Int size = EngineOptions().screenSize;
    std::optional<std::int64_t> startUnixSeconds;
    int utcOffsetMinutes = 0;
    std::string language = "en";
    ApplicationOptions application;

    // Changes what the arguments name and leaves the rest. Throws for a bad one; gives the help text if asked for it.
    std::optional<std::string> Read(std::vector<std::string> arguments);
    // Reads the options of a script whose first line is "#options ...".
    void ReadScriptLine(std::string_view scriptText);
};

// A fixture in which a test writes its own sprite files.
#pragma once

#include <fstream>

#include "engine/EngineTest.h"

class SpriteTest : public EngineTest {
protected:
    // Call before the first sprite is asked for.
    void WriteSpriteFile(const std::string& name, std::string_view content) const {
        const std::filesystem::path file = device.assetFolder / "sprites" / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
    }
};

/*
 * Checks that preferences outlast the engine that set them, and that a damaged file is moved away
 * rather than read in part.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/SimulatedDevice.h"

TEST(PreferencesTest, OutliveTheProcess) {
    SimulatedDevice device;
    {
        // This scope ends the first engine, so the values read below must come from what was
        // stored on the device.
        Engine engine(device);
        Preferences::SetInt("count", -4);
        Preferences::SetString("name", "old");
        Preferences::SetString("name", "new");
        Preferences::SetInt("gone", 1);
        Preferences::DeleteKey("gone");
    }
    Engine engine(device);
    EXPECT_EQ(Preferences::GetInt("count"), -4);
    EXPECT_EQ(Preferences::GetString("name"), "new");
    EXPECT_EQ(Preferences::GetInt("gone", 9), 9);
}

TEST(PreferencesTest, AnUnreadableFileIsSetAside) {
    SimulatedDevice device;
    Engine engine(device);
    // This is valid JSON, but the 3 is no entry, and that one element costs the whole file, the
    // good entry "a" included.
    Files::Current().Write(device.dataFolder / "preferences.json", R"([{"key":"a","value":"1"},3])");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_TRUE(exists(device.dataFolder / "preferences.json.unreadable-1"));
}

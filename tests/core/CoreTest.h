// An engine without a window or assets whose game clock starts at 09:00, and a log in which callbacks leave their
// marks.
#pragma once

#include <gtest/gtest.h>

#include "core/CoreLinks.h"
#include "core/time/UnbiasedTime.h"
#include "engine/Engine.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/scene/Scene.h"

class CoreTest : public testing::Test {
protected:
    CoreTest() {
        device.assetFolder = device.dataFolder;
        UnbiasedTime::Instance()->SetServerTime(device.UnixMilliseconds());
        CoreLinks::Current().localize = [](std::string_view key) { return std::string(1, "smhd"[key.back() - '1']); };
    }

    template <class T>
    static T* AddToScene() {
        return Scene::Current().Root()->AddChild("Test")->AddComponent<T>();
    }

    void Note(std::string_view mark) { log += (log.empty() ? "" : " ") + std::string(mark); }
    /// A callback of any signature that notes `mark`.
    auto Noting(std::string mark) {
        return [this, mark](auto&&...) { Note(mark); };
    }
    std::string TakeLog() { return std::exchange(log, {}); }

    std::string log;
    SimulatedDevice device;
    Engine engine{device};
};

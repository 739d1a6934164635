// A fixture with a running engine and no assets.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

class EngineTest : public testing::Test {
protected:
    EngineTest() { device.assetFolder = device.dataFolder; }

    static Node* Build(std::string_view xml) { return Templates::Current().InstantiateText(xml); }
    static void Define(std::string_view xml) { Templates::Current().Add(ParseXml(xml, "library.xml")); }
    static Node* NewNode() { return Scene::Current().Root()->AddChild("Node"); }

    SimulatedDevice device;
    // Must stay declared after the device it is built with: members are destroyed in reverse
    // order, so the device outlives the engine.
    Engine engine{device};
    std::vector<std::string> log;
};

// Limits the distance between the points to 0.01, not each coordinate by itself.
MATCHER_P2(IsNear, x, y, "") {
    return Distance(arg, Vec2(x, y)) < 1e-2f;
}

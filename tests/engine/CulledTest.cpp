#include "engine/EngineTest.h"
#include "engine/camera/Camera.h"

using CulledTest = EngineTest;

TEST_F(CulledTest, IsDrawnExactlyWhileItsReachTouchesTheView) {
    Node* camera = Build("<Camera/>");
    // Its top lies 20 pixels below the screen.
    const Node* room = Build(R"(<Node class="Culled" y="-1200" reach="500 600 500 100"/>)");
    for (const auto& [cameraY, isDrawn] : {std::pair(0, false), {-40, true}, {-2860, true}, {-2900, false}}) {
        camera->SetLocalPosition(Vec2(0, cameraY));
        engine.Step();
        EXPECT_EQ(room->IsDrawn(), isDrawn) << cameraY;
    }
}

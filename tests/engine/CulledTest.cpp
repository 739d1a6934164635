#include "engine/EngineTest.h"
#include "engine/camera/Camera.h"
#include "engine/render/Graphic.h"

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

TEST_F(CulledTest, APictureIsVisibleWhileItTouchesTheViewAndItsNodeIsOn) {
    Build("<Camera/>");
    // 100 pixels square; the view is 2160 pixels high.
    Node* picture = Build(R"(<Image width="100" height="100"/>)");
    const Graphic* graphic = picture->GetGraphic();
    for (const auto& [y, isVisible] : {std::pair(0.0f, true), {1120, true}, {1140, false}, {-1140, false}}) {
        picture->SetLocalPosition(Vec2(0, y));
        EXPECT_EQ(graphic->IsVisible(), isVisible) << y;
    }
    picture->SetLocalPosition({});
    picture->SetActive(false);
    EXPECT_FALSE(graphic->IsVisible());
}

#include "engine/EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/camera/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Looks.h"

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

// A frame in which neither the view nor the node moved reads no pose: a move of the node, of a node above it or of the
// camera, each alone, must still be seen, and the drawn state set from outside is put back.
TEST_F(CulledTest, FollowsMovesOfItsNodeOfItsParentAndOfTheCamera) {
    Node* camera = Build("<Camera/>");
    Node* hall = Build(R"(<Node><Node name="Room" class="Culled" y="-1200" reach="500 600 500 100"/></Node>)");
    Node* room = hall->Find("Room");
    enum class Moved { Room, Hall, Camera, None };
    struct Case {
        Moved moved;
        float y;
        bool isDrawn;
    };
    for (const auto& [moved, y, isDrawn] : {Case{Moved::None, 0, false},
                                            {Moved::Room, -1160, true},
                                            {Moved::None, 0, true},
                                            {Moved::Hall, -30, false},
                                            {Moved::Hall, 20, true},
                                            {Moved::Camera, 2900, false},
                                            {Moved::Room, 1720, true},
                                            {Moved::Camera, 0, false}}) {
        if (moved == Moved::Room) room->SetLocalPosition(Vec2(0, y));
        if (moved == Moved::Hall) hall->SetLocalPosition(Vec2(0, y));
        if (moved == Moved::Camera) camera->SetLocalPosition(Vec2(0, y));
        engine.Step();
        EXPECT_EQ(room->IsDrawn(), isDrawn) << static_cast<int>(moved) << " " << y;
    }
    room->SetDrawn(true);
    engine.Step();
    EXPECT_FALSE(room->IsDrawn());
}

TEST_F(CulledTest, AnAnimatorOutOfSightTakesItsPoseAsItIsSeenAgain) {
    ClipLibrary::Current().Add(ParseXml(R"(<Animations><Clips name="lamp"><Clip name="Sway" length="2" loop="true">
        <Key target="." rotation="0:0 2:90/Linear"/></Clip></Clips></Animations>)",
                                        "clips.xml"));
    Node* camera = Build("<Camera/>");
    const Node* room = Build(R"(<Node class="Culled" y="-1200" reach="500 600 500 100">
        <Animator clips="lamp" play="Sway"/></Node>)");
    auto* lamp = room->GetComponentInChildren<Animator>();
    for (const int cameraY : {-40, 0}) {
        camera->SetLocalPosition(Vec2(0, cameraY));
        engine.RunFor(0.5);
    }
    // Seen again after half a second out of sight, it is drawn in the pose of its time, not the one it had then: the
    // settling before the drawing takes it.
    camera->SetLocalPosition(Vec2(0, -40));
    engine.Step();
    Looks::Settle();
    EXPECT_NEAR(lamp->NormalizedTime(), 0.51f, 1e-3f);
    EXPECT_NEAR(lamp->GetNode()->LocalRotation(), 90 * lamp->NormalizedTime(), 1e-3f);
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

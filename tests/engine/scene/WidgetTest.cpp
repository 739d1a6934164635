/*
 * Runs widgets and cameras through whole engine frames and checks where they end up or which
 * buttons were clicked. The tests build a small tree from markup, change it or queue pointer
 * input, let frames pass and then compare positions or names. Clicks and snaps go into one log, so
 * a tap that should do nothing would show up as an extra entry.
 */
#include "engine/EngineTest.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraControl.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingList.h"

using testing::ElementsAre;

namespace {
class WidgetTest : public EngineTest {
protected:
    // Presses on the node and moves the pointer by that many pixels.
    void Swipe(const Node* node, Vec2 by = {}) {
        // Worked out once, before the press, so the pointer's path stays fixed on the screen even
        // if the drag moves the node or the camera.
        const Vec2 from = Screen::WorldToScreen(node->Position());
        Input::QueuePointerDown(from);
        // A swipe by {300, 0} moves to 30, 60 and so on up to 300, a frame apart. With the default
        // offset the pointer stays put, which makes a tap.
        for (float step = 1; step <= 10; ++step) {
            Input::QueuePointerMove(from + by * step / 10.0f);
            engine.Step();
        }
        Input::QueuePointerUp(from + by);
        engine.Step();
    }

    // Reaches the buttons that exist at the time of the call, so the tree must be built first.
    void LogClicks(Node* top) {
        for (Button* button : top->GetComponentsInChildren<Button>()) {
            button->onClick.Add([this, button] { log.push_back(button->GetNode()->Name()); });
        }
    }
};
}  // namespace

TEST_F(WidgetTest, TheTopmostTargetTakesTheTapEvenWhenClear) {
    Node* top = Build(R"(<Canvas><Button name="High" order="5" width="99" height="99"/>
        <Button name="Low" width="99" height="99"/>
        <Node name="Cover" order="9" anchor="fill" touch="true" alpha="0"/></Canvas>)");
    LogClicks(top);
    // Four tries leave two entries. Cover swallows the first tap through its order of 9, then High
    // beats Low by order, and Low gets its turn once High is not drawn. The last swipe travels 300
    // pixels and clicks nothing.
    Swipe(top);
    top->Find("Cover")->SetInputEnabled(false);
    Swipe(top);
    top->Find("High")->SetDrawn(false);
    Swipe(top);
    Swipe(top, {300, 0});
    EXPECT_THAT(log, ElementsAre("High", "Low"));
}

TEST_F(WidgetTest, DraggingScrollsWithoutClickingAndSpringsBackFromTheEnd) {
    Node* node = Build(R"(<ScrollView width="200" height="300"><Column name="Content" fit="true" spacing="10">
        <Button name="B{i}" repeat="6" width="200" height="100"/></Column></ScrollView>)");
    LogClicks(node);
    Swipe(node->Find("B5"));  // Out of the window.
    // The content is 6 * 100 + 5 * 10 = 650 high in a window of 300, so the offset can rest at 350
    // at most. B1, where the drag starts, must not appear in the log.
    Swipe(node->Find("B1"), {0, 400});
    engine.RunFor(3);
    EXPECT_NEAR(node->GetComponent<ScrollView>()->Offset(), 350, 0.01);
    Swipe(node->Find("B5"));
    EXPECT_THAT(log, ElementsAre("B5"));
}

TEST_F(WidgetTest, UnclaimedDragsPanTheCameraWithinItsBounds) {
    Node* camera = Build(R"(<Camera class="CameraPan CameraBounds" top="9.6" bottom="-12"/>)");
    Node* bar =
        Build(R"(<Canvas><Node name="Bar" y="-900" width="900" height="99" touch="true"/></Canvas>)")->Find("Bar");
    Swipe(bar, {0, 500});
    EXPECT_THAT(camera->Position(), IsNear(0, 0));
    // Half the view is 9.6 high, so the bounds stop the camera at -12 + 9.6 = -2.4. The bar's
    // canvas goes along, from -8 to -10.4 for the bar.
    Swipe(camera, {0, 500});
    EXPECT_THAT(camera->Position(), IsNear(0, -2.4));
    EXPECT_THAT(bar->Position(), IsNear(0, -10.4));
}

// Still, the pan rests out of the walk; the wheel sets it coasting until it slows to a stop, and it rests again.
TEST_F(WidgetTest, AStillCameraPanRestsUntilTheWheelSetsItCoasting) {
    Node* camera = Build(R"(<Camera class="CameraPan"/>)");
    auto* pan = camera->GetComponent<CameraPan>();
    engine.Step(2);
    EXPECT_TRUE(pan->IsResting(FramePhase::Update));
    pan->OnWheel(1);
    EXPECT_FALSE(pan->IsResting(FramePhase::Update));
    const float before = camera->Position().y;
    engine.Step();
    const float coasted = camera->Position().y;
    EXPECT_NE(coasted, before);
    // Movement in a second frame tells coasting from a single jump.
    engine.Step();
    EXPECT_NE(camera->Position().y, coasted);
    engine.RunFor(10);
    EXPECT_TRUE(pan->IsResting(FramePhase::Update));
}

// A canvas covers the view again only once something it reads has changed: each of these must bring it back.
TEST_F(WidgetTest, ACanvasCoversTheViewAgainAfterItsCameraItsParentOrItselfMoved) {
    Node* camera = Build(R"(<Camera/>)");
    Node* holder = Build(R"(<Node><Canvas name="Screen"/></Node>)");
    Node* screen = holder->Find("Screen");
    const auto expectCovered = [&](const char* after) {
        engine.Step();
        EXPECT_THAT(screen->Position(), IsNear(camera->Position().x, camera->Position().y)) << after;
        EXPECT_THAT(screen->WorldRect().Size(), IsNear(Screen::View().Width(), Screen::View().Height())) << after;
    };
    expectCovered("the first frame");
    camera->SetPosition({3, -2});
    expectCovered("the camera moved");
    holder->SetPosition({-5, 7});
    holder->SetLocalScale(2);
    expectCovered("the parent moved and grew");
    screen->SetLocalScale(0.5f);
    screen->SetAnchoredPosition({40, 40});
    expectCovered("the canvas itself was moved");
    camera->GetComponent<Camera>()->SetOrthographicSize(4);
    expectCovered("the camera zoomed");
    // A canvas destroyed leaves the list when the view next moves, and nothing reads it then.
    holder->Destroy();
    engine.Step();
    camera->SetPosition({1, 1});
    engine.Step();
    // No step follows the build: a new canvas must find the camera's place at once.
    EXPECT_THAT(Build("<Canvas/>")->Position(), IsNear(1, 1));
}

TEST_F(WidgetTest, GridsSkipInactiveChildrenAndFreezeWhenDisabled) {
    Node* node = Build(R"(<Grid cell="100 50" spacing="10" columns="2" fit="true"><Node repeat="4"/></Grid>)");
    node->Child(0)->SetActive(false);
    engine.Step();
    // With three active children the last one opens the second row, at x = -(100 + 10) / 2 = -55
    // and y = -(50 + 10) / 2 = -30.
    EXPECT_THAT(node->Child(3)->LocalPosition(), IsNear(-55, -30));
    node->GetComponent<Grid>()->SetEnabled(false);
    node->Child(0)->SetActive(true);
    engine.Step();
    // A grid still at work would count four children now and put this one at (55, -30).
    EXPECT_THAT(node->Child(3)->LocalPosition(), IsNear(-55, -30));
}

TEST_F(WidgetTest, AGridThatAlignsItsLastRowCentresAShortOneAndLeavesFullRowsAlone) {
    Node* node = Build(R"(<Grid cell="100 50" spacing="10" columns="3" alignLastRow="true"><Node repeat="5"/></Grid>)");
    engine.Step();
    EXPECT_THAT(node->Child(0)->LocalPosition(), IsNear(-110, 30));
    // The two left over are centred as a pair, under full columns at -110, 0 and 110. Once one of
    // them is inactive, the other moves to 0.
    EXPECT_THAT(node->Child(3)->LocalPosition(), IsNear(-55, -30));
    EXPECT_THAT(node->Child(4)->LocalPosition(), IsNear(55, -30));
    node->Child(4)->SetActive(false);
    engine.Step();
    EXPECT_THAT(node->Child(3)->LocalPosition(), IsNear(0, -30));
}

TEST_F(WidgetTest, ALoopingListReusesCellsAndSnapsToTheEntryInItsMiddle) {
    Node* node = Build(R"(<RecyclingList width="500" height="100" horizontal="true" loop="true" snap="true">
        <Node width="130" height="100"/></RecyclingList>)");
    auto* list = node->GetComponent<RecyclingList>();
    list->Reload(7, [](Node& cell, int index) { cell.SetName(std::to_string(index)); });
    list->onSnapped.Add([&](int index) { log.push_back(std::to_string(index)); });
    list->SetVelocity(-10000);
    engine.RunFor(5);
    ASSERT_EQ(log.size(), 1u);
    // Two cells of 130 on each side of the middle one reach 325 from the centre, past the window's
    // edge at 250, so the middle cell is the third.
    EXPECT_THAT(list->Cells()[2]->LocalPosition(), IsNear(0, 0));
    EXPECT_EQ(list->Cells()[2]->Name(), log[0]);
    EXPECT_LE(node->ChildCount(), 7);
}

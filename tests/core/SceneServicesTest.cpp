/*
 * Exercises the scene helpers on small node trees: pools, kept tweens, delayed callbacks, camera,
 * resolution, outlines and owed steps. Most tests use the CoreTest engine and move time on by hand
 * with Step or RunFor, so each expectation depends on the frames run before it. Those that need
 * another screen size, or no engine at all, stand outside the fixture.
 */
#include <gmock/gmock.h>

#include "core/CoreTest.h"
#include "core/RoutineUtil.h"
#include "core/pools/ObjectPool.h"
#include "core/pools/SpawnManager.h"
#include "core/pools/TweenObjectPool.h"
#include "core/scene/AnimatorLinker.h"
#include "core/scene/CameraManager.h"
#include "core/scene/MeshOutline.h"
#include "core/scene/OwedSteps.h"
#include "core/scene/ResolutionManager.h"
#include "core/scene/ResolutionRectTransform.h"
#include "core/scene/UtilScene.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Templates.h"
#include "engine/tweens/Tweens.h"

namespace {

using testing::ElementsAre;
using SceneServices = CoreTest;

constexpr Vec2 kStandard{1080, 2160};

// Makes nodes straight from XML text, without registering a template under a name.
Node* Build(std::string_view xml) {
    return Templates::Current().InstantiateText(xml);
}

TEST_F(SceneServices, DespawningTheBattleSparesPopupsAndStones) {
    // The pools spawn by name, so the template has to be registered before the first Spawn.
    Templates::Current().Add(ParseXml(R"(<Node name="TestItem"/>)", "test"), "TestItem");
    SpawnManager::Instance()->Initialize();
    const Node* unit = SpawnManager::UnitPool()->Spawn("TestItem");
    const Node* popup = SpawnManager::UIPopupPool()->Spawn("TestItem");
    const Node* stone = PoolInfo("MergePool", "TestItem").GetPool()->Spawn("TestItem");
    // Initialising again must not build a second set of children under the manager, hence the
    // fixed count below.
    SpawnManager::Instance()->Initialize();
    EXPECT_EQ(SpawnManager::Instance()->GetNode()->ChildCount(), 13);

    SpawnManager::DespawnBattlePool();
    // Despawning only deactivates the unit; the node lives on, so the pointer can still be read.
    EXPECT_FALSE(unit->ActiveSelf());
    EXPECT_TRUE(popup->ActiveSelf() && stone->ActiveSelf());
}

TEST_F(SceneServices, AKeptTweenIsMadeOnceAndReplaysFromItsFirstValue) {
    Node* node = Scene::Current().Root()->AddChild("Test");
    // The factory leaves a mark each time it runs, so the single "made" at the end proves that one
    // tween served all the calls. It grows the scale from 1 to 3 in one second, 0.2 for every
    // tenth.
    const auto grow = [&] {
        Note("made");
        return Tweens::Scale(node, 3, 1).SetEase(Ease::Linear);
    };
    // Reading the scale also runs the engine, so these checks build on one another and cannot be
    // reordered.
    const auto scaleAfter = [&](float seconds) {
        engine.RunFor(seconds);
        return node->LocalScale().x;
    };
    TweenObjectPool::Play(node, grow, false);
    EXPECT_NEAR(scaleAfter(0.5f), 2, 0.01);
    // Playing a tween that is under way carries on with it: 0.5 and 0.6 seconds pass the end and
    // give 3, where a restart would give 2.2.
    TweenObjectPool::Play(node, grow, false);
    EXPECT_NEAR(scaleAfter(0.6f), 3, 0.01);
    // Once it has ended, the same call starts over from 1, so half a second gives 2.
    TweenObjectPool::Play(node, grow, false);
    EXPECT_NEAR(scaleAfter(0.5f), 2, 0.01);
    // Running back starts from where the tween stands: 2 less 0.4 is 1.6. Kill then freezes the
    // scale there instead of completing or resetting it.
    TweenObjectPool::PlayBackwards(node, grow, true);
    EXPECT_NEAR(scaleAfter(0.2f), 1.6, 0.01);
    TweenObjectPool::Kill(node);
    EXPECT_NEAR(scaleAfter(1), 1.6, 0.01);
    EXPECT_FALSE(TweenObjectPool::IsTweener(node));
    EXPECT_EQ(log, "made");
}

TEST_F(SceneServices, DelayedCallbacksComeOnTheirFrame) {
    RoutineUtil::WaitFrame(Noting("now"), 0);
    RoutineUtil::WaitFrame(Noting("late"), 2, Segment::EndOfFrame);
    // This wait is over in the second step, the same frame as "late", but the end-of-frame segment
    // runs after it, so "timed" comes first although it was asked for last.
    RoutineUtil::WaitSecond(Noting("timed"), 0.04f);
    engine.Step();
    EXPECT_EQ(TakeLog(), "now");
    engine.Step();
    EXPECT_EQ(TakeLog(), "timed late");
}

TEST_F(SceneServices, CameraBoundariesWidenAsItZoomsIn) {
    // The test assigns no camera parts itself; the manager has to find them on its child node.
    Build(R"(<Node class="CameraManager">
                 <Node name="MainCamera" class="Camera CameraFollow CameraPan CameraBounds"/>
             </Node>)");
    ResolutionManager::Instance()->Initialized(kStandard);
    CameraManager* camera = CameraManager::Instance();
    camera->MainCamera->SetOrthographicSize(5);
    camera->UpdateZoomBoundaryWidth();
    EXPECT_FLOAT_EQ(*camera->NumericBoundaries->left, -7.1f);

    camera->DisableCameraFX();
    EXPECT_FALSE(camera->PanAndZoom->IsEnabled());
    camera->EnableCameraFX();
    EXPECT_FLOAT_EQ(camera->GetBoundaryWidthfUnit(), 4.8f);
}

TEST_F(SceneServices, AnimationEventsReachTheCallbackOfTheirSlot) {
    // The attribute routes engine event 2 to function 1. Slot 0 has no action and stays silent, so
    // "one" is noted once directly and once through the route, and slot 3 is never called.
    Node* node = Build(R"(<Node class="AnimatorLinker" engineEvent_2="CallAnim_Func_1"/>)");
    node->GetComponent<AnimatorLinker>()->SetAction(1, Noting("one"));
    node->GetComponent<AnimatorLinker>()->SetAction(3, Noting("never"));
    for (const char* event : {"CallAnim_Func_0", "CallAnim_Func_1", "CallAnim_EngineEvent_2"}) node->Invoke(event);
    EXPECT_EQ(log, "one one");
}

TEST_F(SceneServices, PlacementIsInTheWorldOrUnderTheParent) {
    Node* parent = Scene::Current().Root()->AddChild("Parent");
    parent->SetPosition({3, 0});
    Node* child = Scene::Current().Root()->AddChild("Child");
    child->SetLocalScale(5);
    // The position is meant in the world: with the parent at (3, 0) the child still lands on (1,
    // 2), and its scale of 5 goes back to 1. IdentityLocal takes the child first and puts it at
    // the parent's own origin.
    Util::TransformIdentity(parent, child, {1, 2});
    EXPECT_LT(Distance(child->Position(), {1, 2}), 1e-4f);
    EXPECT_EQ(child->LocalScale(), Vec2(1));
    TransformExtensions::IdentityLocal(child, parent);
    EXPECT_LT(Distance(child->Position(), {3, 0}), 1e-4f);

    child->AddChild("Deep")->AddComponent<AnimatorLinker>();
    // Both searches go deeper than direct children: "Deep" is a grandchild of the parent. An empty
    // name finds nothing.
    EXPECT_EQ(Util::FindRecursive(Scene::Current().Root(), "Deep"), child->Child(0));
    EXPECT_EQ(Util::FindRecursive(parent, ""), nullptr);
    EXPECT_EQ(Util::FindComponentInChildren<AnimatorLinker>(parent), child->Child(0)->GetComponent<AnimatorLinker>());
}

TEST(Resolution, AWideScreenStretchesRectanglesOnceAndCapsTheWidth) {
    SimulatedDevice device;
    device.assetFolder = device.dataFolder;
    Engine engine(device, {.screenSize = {810, 1080}});
    ResolutionManager* resolution = ResolutionManager::Instance();
    resolution->Initialized(kStandard);
    // The standard height is kept and the width follows the screen's shape: 810 * 2160 / 1080 =
    // 1620. The usable width is capped separately.
    EXPECT_EQ(resolution->CurrentResolution, Vec2(1620, 2160));
    EXPECT_EQ(resolution->width, ResolutionManager::MAX_WIDTH);
    EXPECT_EQ(resolution->GetRatioWidthScale(), Vec2(1));
    EXPECT_EQ(resolution->DebugCurResolution, Vec2(810, 1080));
    EXPECT_EQ(ResolutionManager::CalcGreatestCommonDivisor(810, 1080), 270);
    EXPECT_EQ(ResolutionManager::CalcGreatestCommonDivisor(7, 0), 7);

    Node* node = Build(R"(<Node class="ResolutionRectTransform" scaleAxis="horizontal" positionAxis="vertical"/>)");
    node->SetSize({100, 100});
    node->SetAnchoredPosition({10, 10});
    node->GetComponent<ResolutionRectTransform>()->SetResolution();
    engine.Step();
    // The stretch is 1620 / 1080 = 1.5, applied to the width and to the vertical position only.
    // The step before this check would show a second stretch as 225.
    EXPECT_EQ(node->Size(), Vec2(150, 100));
    EXPECT_EQ(node->AnchoredPosition(), Vec2(10, 15));
}

TEST(MeshOutline, GivesOnePathForEachLoopWithoutInnerEdges) {
    const std::vector<Vec2> v = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {5, 0}, {6, 0}, {5, 1}};
    // The edge from 0 to 2 belongs to two triangles, so it is an inner one and drops out, joining
    // them into a square. The last triangle is given as 5, 6, 4, but its path is expected to start
    // at 4, in the same direction.
    EXPECT_THAT(Util::GetMeshOutline(v, std::array{0, 1, 2, 0, 2, 3, 5, 6, 4}),
                ElementsAre(ElementsAre(v[0], v[1], v[2], v[3]), ElementsAre(v[4], v[5], v[6])));
}

TEST(ObjectPool, HandsOutTheOldestIdleObjectBeforeMakingOne) {
    ObjectPool<int> pool;
    for (const int value : {1, 2}) pool.Despawn(std::make_unique<int>(value));
    // The third Spawn finds the pool empty and makes a new int, which is 0.
    for (const int expected : {1, 2, 0}) EXPECT_EQ(*pool.Spawn(), expected);
}

TEST_F(SceneServices, StepsOfALookWaitWhileNothingDrawsOrItIsOutOfSightAndAreMadeInOrderOfTheirSizes) {
    std::vector<std::pair<float, int>> made;
    OwedSteps steps([&made](float size, int count) { made.emplace_back(size, count); });
    Node* owner = Build(R"(<Node name="Belt"/>)");
    steps.Step(owner->GetLifeline(), *owner, 1);
    EXPECT_THAT(made, ElementsAre(std::pair(1.0f, 1)));

    Looks::SetDrawn(false);
    // Steps of one size are gathered into one call. The change to size 2 forces out the three of
    // size 1 even though nothing is drawn, which keeps the order; the two of size 2 wait for
    // Settle.
    for (const float size : {1, 1, 1, 2, 2}) steps.Step(owner->GetLifeline(), *owner, size);
    EXPECT_THAT(made, ElementsAre(std::pair(1.0f, 1), std::pair(1.0f, 3)));
    Looks::Settle();
    EXPECT_THAT(made, ElementsAre(std::pair(1.0f, 1), std::pair(1.0f, 3), std::pair(2.0f, 2)));

    // Out of sight, drawn frames leave them waiting too, until a settling finds the look in sight.
    Looks::SetDrawn(true);
    made.clear();
    owner->SetDrawn(false);
    for (int frame = 0; frame < 3; ++frame) steps.Step(owner->GetLifeline(), *owner, 2);
    // Settling while the owner is out of sight makes nothing but must not lose the steps either:
    // all three come as one call once it is in sight.
    Looks::Settle();
    EXPECT_TRUE(made.empty());
    owner->SetDrawn(true);
    Looks::Settle();
    EXPECT_THAT(made, ElementsAre(std::pair(2.0f, 3)));

    // What a destroyed owner still owed is dropped with it.
    Looks::SetDrawn(false);
    made.clear();
    steps.Step(owner->GetLifeline(), *owner, 2);
    owner->Destroy();
    engine.Step();
    Looks::Settle();
    EXPECT_TRUE(made.empty());
}

}  // namespace

#include "engine/EngineTest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
struct Hits final : Component, ITriggerHandler {
    void OnTriggerEnter(Collider&) override {
        ++count;
        if (isSpentByAHit) SetActive(false);
    }

    int count = 0;
    bool isSpentByAHit = false;
};

class ColliderTest : public EngineTest {
protected:
    ColliderTest() { Physics::LetLayersMeet("Shot", "Wall"); }

    static Hits* Add(std::string_view attributes) {
        return Build(fmt::format("<Collider {}/>", attributes))->AddComponent<Hits>();
    }
};
}  // namespace

TEST_F(ColliderTest, AnOverlapIsReportedOncePerSwitchingOnAndOnlyBetweenPairedLayers) {
    Hits* wall = Add("layer='Wall' box='100 100'");
    Hits* shot = Add("layer='Shot' radius='10'");
    Hits* offCorner = Add("layer='Shot' radius='10' x='59' y='59'");
    Hits* otherWall = Add("layer='Wall' box='20 20' x='-50'");
    engine.Step(3);
    shot->SetActive(false);
    shot->SetActive(true);
    engine.Step(3);
    EXPECT_EQ(wall->count, 2);
    EXPECT_EQ(shot->count, 2);
    EXPECT_EQ(offCorner->count + otherWall->count, 0);
    EXPECT_EQ(Physics::OverlapBox({-0.4f, 0}, {0.1f, 0.1f}, "Wall").size(), 2u);
}

TEST_F(ColliderTest, AShotSpentByItsFirstHitHitsNothingElse) {
    Hits* shot = Add("layer='Shot' radius='10'");
    shot->isSpentByAHit = true;
    Hits* first = Add("layer='Wall' box='100 100'");
    Hits* second = Add("layer='Wall' box='100 100'");
    engine.Step();
    EXPECT_EQ(shot->count, 1);
    EXPECT_EQ(first->count + second->count, 1);
}

TEST_F(ColliderTest, CollidersMeetWhereTheyNowStandAndByTheLayerTheyNowHave) {
    Hits* wall = Add("layer='Wall' box='100 100'");
    Hits* shot = Add("layer='Shot' radius='10' x='300'");
    engine.Step();
    EXPECT_EQ(wall->count, 0);

    shot->GetNode()->SetLocalPosition({});
    engine.Step();
    EXPECT_EQ(wall->count, 1);

    // Walls meet no walls, so the overlap ends, and it begins again on the way back.
    shot->GetNode()->SetLayer("Wall");
    engine.Step();
    shot->GetNode()->SetLayer("Shot");
    engine.Step();
    EXPECT_EQ(wall->count, 2);
    EXPECT_EQ(shot->count, 2);
}

// A step reads again only the colliders whose nodes may have moved: whatever moves them, a parent, a change of
// parent or of shape, or a second collider on the same node, must still be met where it now stands.
TEST_F(ColliderTest, CollidersAreMetWhereverWhatMovesThemHasPutThem) {
    Hits* wall = Add("layer='Wall' box='100 100'");
    Node* carrier = Build("<Node x='300'/>");
    Hits* carried = Build("<Collider layer='Shot' radius='10'/>")->AddComponent<Hits>();
    carried->GetNode()->SetParent(carrier);
    Hits* far = Add("layer='Shot' radius='10' x='-300'");
    engine.Step();
    EXPECT_EQ(wall->count, 0);

    carrier->SetLocalPosition({});
    engine.Step();
    EXPECT_EQ(carried->count, 1);

    // Grown to reach the wall where it stands, far to the left.
    far->GetNode()->GetComponent<Collider>()->SetCircle(260);
    engine.Step();
    EXPECT_EQ(far->count, 1);

    // Out of the wall's reach, then back in by the parent it is given.
    carried->GetNode()->SetParent(nullptr);
    carrier->SetLocalPosition({900, 0});
    carried->GetNode()->SetLocalPosition({900, 0});
    engine.Step();
    carried->GetNode()->SetParent(carrier);
    carrier->SetLocalPosition({-900, 0});
    engine.Step();
    EXPECT_EQ(carried->count, 2);
    EXPECT_EQ(wall->count, 3);
}

// A collider that moved is outlined only when a box around its shape, from its node's pose, reaches what it meets:
// that box must hold the outline however far the shape stands from the node, or however its parent turns, scales or
// mirrors it.
TEST_F(ColliderTest, ACollidersShapeIsMetWhereverItReachesFromItsNode) {
    struct Case {
        const char* carrier;
        Vec2 at;
        const char* shot;
    };
    const Case cases[] = {
        {"scale='4'", {400, 0}, "radius='10' offset='-80 0'"},
        {"rotation='90'", {400, 0}, "box='20 20' offset='0 380'"},
        {"scale='-2 2'", {-400, 0}, "radius='10' offset='-180 0'"},
        {"", {400, 0}, "points='0 0 -420 0 -420 20'"},
    };
    Hits* wall = Add("layer='Wall' box='100 100'");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Node* carrier = Build(fmt::format("<Node {}/>", c.carrier));
        Hits* shot = Add(fmt::format("layer='Shot' {}", c.shot));
        shot->GetNode()->SetParent(carrier);
        carrier->SetLocalPosition(c.at + Vec2{0, 3000});
        engine.Step();
        EXPECT_EQ(shot->count, 0);
        carrier->SetLocalPosition(c.at);
        engine.Step();
        EXPECT_EQ(shot->count, 1);
        carrier->Destroy();
    }
    EXPECT_EQ(wall->count, 4);

    // One that stood far and still is met when what it meets comes to it.
    Hits* still = Add("layer='Shot' radius='10' x='600'");
    engine.Step();
    wall->GetNode()->SetLocalPosition({600, 0});
    engine.Step();
    EXPECT_EQ(still->count, 1);
}

TEST_F(ColliderTest, TwoCollidersOfOneNodeAreEachMetWhereTheyStand) {
    Hits* wall = Add("layer='Wall' box='100 100'");
    Node* shot = Build("<Collider layer='Shot' radius='10' x='300'/>");
    shot->AddComponent<Collider>()->SetCircle(10, {-600, 0});
    Hits* hits = shot->AddComponent<Hits>();
    engine.Step();
    EXPECT_EQ(hits->count, 0);

    // The first reaches the wall from the right, then the second from the left.
    shot->SetLocalPosition({0, 0});
    engine.Step();
    shot->SetLocalPosition({600, 0});
    engine.Step();
    EXPECT_EQ(hits->count, 2);
    EXPECT_EQ(wall->count, 2);
}

TEST_F(ColliderTest, ALayerThatMeetsItselfReportsEachPairOnce) {
    Physics::LetLayersMeet("Crowd", "Crowd");
    Hits* first = Add("layer='Crowd' radius='10'");
    Hits* second = Add("layer='Crowd' radius='10' x='5'");
    Hits* third = Add("layer='Crowd' radius='10' x='-5'");
    Hits* apart = Add("layer='Crowd' radius='10' x='300'");
    engine.Step(3);
    EXPECT_EQ(first->count, 2);
    EXPECT_EQ(second->count, 2);
    EXPECT_EQ(third->count, 2);
    EXPECT_EQ(apart->count, 0);
}

/*
 * Sends reward icons across the screen and checks where and when they land and that the reward is
 * reported exactly once. An icon is configured by chained setters and flies from OnBuild on, so a
 * test shapes it first and interrupts it afterwards. The end event and the completion of a Coin
 * both write to the log, which the tests compare directly or, through FramesOfFlight, turn into a
 * flight time.
 */
#include "UiTest.h"
#include "data/state/user/eCoinType.h"
#include "engine/camera/Camera.h"
#include "ui/framework/particles/UIParticleManager.h"

using namespace UIParticleManager;

namespace {

class FlyingIconTest : public UiTest {
protected:
    static Vec2 OnScreen(float x, float y) { return Screen::ViewportToWorld({x, y}); }

    // Flies half the screen's width, which takes half a second.
    UIParticleItemSprite* Coin(Vec2 start = OnScreen(0.25f, 0.5f)) {
        return SpawnAndDramaticSprite(SpritePool(), eCoinType::Gold, OnScreen(0.75f, 0.5f), start, true)
            ->SetEndEvent(Note("granted"))
            ->SetComplete(Note("complete"));
    }

    // The frames until something is logged.
    int FramesOfFlight() {
        // Entries from before the call, such as the reward of an icon taken back earlier, must not
        // end the count at once.
        log.clear();
        int frames = 0;
        // The limit of 500 frames makes a flight that never reports fail its test instead of
        // hanging it.
        for (; log.empty() && frames < 500; ++frames) Game().Step();
        return frames;
    }
};

TEST_F(FlyingIconTest, TheRewardArrivesOnceWhateverEndsTheFlight) {
    // Losing the screen or the target still brings both reports. Only an icon taken back by its
    // pool skips the completion, and even then its reward is granted.
    const struct {
        const char* what;
        std::function<void(Node* parent, Node* target)> interrupt;
        Log expected;
    } cases[] = {
        {"nothing", [](Node*, Node*) {}, {"granted", "complete"}},
        {"a hidden screen", [](Node* parent, Node*) { parent->SetActive(false); }, {"granted", "complete"}},
        {"a destroyed screen", [](Node* parent, Node*) { parent->Destroy(); }, {"granted", "complete"}},
        {"a lost target", [](Node*, Node* target) { target->Destroy(); }, {"granted", "complete"}},
        {"an emptied pool", [](Node*, Node*) { SpawnManager::EffectPool()->DespawnAll(); }, {"granted"}},
    };
    for (const auto& [what, interrupt, expected] : cases) {
        log.clear();
        Node* parent = UI().GetNode()->AddChild("Parent");
        Node* target = UI().GetNode()->AddChild("Target");
        Coin()->SetParent(parent)->SetFollow(target)->OnBuild();
        // The interruption comes 0.1 s into a flight of 0.5 s, and the second after it leaves time
        // for a late or repeated report to show.
        Play("wait 0.1");
        interrupt(parent, target);
        Play("wait 1");
        EXPECT_EQ(log, expected) << what;
    }
}

TEST_F(FlyingIconTest, AnIconTakenBackDoesNotEndItsNextFlight) {
    UIParticleItemSprite* first = Coin();
    first->OnBuild();
    // Of the 25 frames of the first flight about 20 have passed. If any of it lived on in the
    // reused icon, the second flight would end after some 5 frames.
    Play("wait 0.4");
    SpawnManager::EffectPool()->DespawnAll();
    UIParticleItemSprite* second = Coin();
    ASSERT_EQ(second, first);
    second->OnBuild();
    EXPECT_NEAR(FramesOfFlight(), 25, 1);
}

TEST_F(FlyingIconTest, AnUnseenIconIsDroppedWithItsRewardGranted) {
    UIParticleItemSprite* icon = Coin(OnScreen(-0.1f, 0.5f));
    icon->OnBuild();
    // The start lies left of the screen, as x is below 0. No time is played here, so the reward
    // has to be granted within OnBuild, and the completion is not reported.
    EXPECT_EQ(log, Log{"granted"});
    EXPECT_FALSE(icon->ActiveSelf());
}

TEST_F(FlyingIconTest, SpeedCurveAndAccelerationSetTheFlightTime) {
    Coin()->SetSpeed(2)->OnBuild();
    // A plain flight takes 25 frames, so twice the speed makes it 12.5. The curve below doubles
    // the time to 50.
    EXPECT_NEAR(FramesOfFlight(), 13, 1);
    Coin()->SetBezier(true, eBezierDirection::Target)->OnBuild();
    EXPECT_NEAR(FramesOfFlight(), 50, 1);
    Coin()->SetAcceleration(20)->OnBuild();
    EXPECT_NEAR(FramesOfFlight(), 12, 1);
}

TEST_F(FlyingIconTest, ItLandsOnAMovingTargetAndALastScaleOfOneChangesNothing) {
    Node* target = UI().GetNode()->AddChild("Target");
    // A last scale of 0.9 is the scale the icon lands with, while 1 counts as no change and leaves
    // it at 0.5.
    for (const auto& [lastScale, expected] : {std::pair(0.9f, 0.9f), std::pair(1.0f, 0.5f)}) {
        UIParticleItemSprite* icon = Coin()->SetFollow(target)->SetLastScale(lastScale);
        icon->OnBuild();
        Play("wait 0.2");
        // The target moves while the icon is under way, so aiming at the place it had at the start
        // would miss it.
        target->SetPosition(target->Position() + 1.0f);
        FramesOfFlight();
        EXPECT_LT(Distance(icon->GetNode()->Position(), target->Position()), 0.001f);
        EXPECT_FLOAT_EQ(icon->GetNode()->LocalScale().x, expected);
    }
}

TEST_F(FlyingIconTest, DirectionsNameTheWayItFliesAndCornersTakeTurns) {
    using enum eUIParticleDirection;
    const Vec2 target = OnScreen(0.5f, 0.5f);
    const float reach = 0.3f * Screen::View().Width();
    // Each pair gives the side of the target the icon starts from, which is opposite to the way it
    // flies: Up starts below, at {0, -1}. The order of the SquareVertex rows matters, as the turn
    // passes from icon to icon and the fifth is back at the first corner.
    const std::pair<eUIParticleDirection, Vec2> cases[] = {
        {Up, {0, -1}},           {Right, {-1, 0}},         {DownLeft, {1, 1}},      {SquareVertex, {1, 1}},
        {SquareVertex, {1, -1}}, {SquareVertex, {-1, -1}}, {SquareVertex, {-1, 1}}, {SquareVertex, {1, 1}}};
    for (const auto& [direction, side] : cases) {
        auto* icon = SpawnAndDramaticImage(ImagePool(), eCoinType::Gold, target, 0.3f, direction, true);
        // An empty spread takes the chance out of the start, and with no step played the position
        // read next is still that start.
        icon->SetStartRandomViewPortSize({})->OnBuild();
        EXPECT_LT(Distance(icon->GetNode()->Position(), target + side * reach), 0.001f);
    }
}

TEST_F(FlyingIconTest, AnIconWithAnEntranceFliesAfterIt) {
    const PoolInfo ghost(PoolName::UI, UIParticleName::ImageGhostGold);
    auto* icon = SpawnAndDramaticImage(ghost, eCoinType::Gold, OnScreen(0.75f, 0.5f), OnScreen(0.25f, 0.5f), true);
    icon->SetStartImageSize({300, 300})->SetEndEvent(Note("granted"))->OnBuild();
    // The entrance takes 20 frames before the usual 25 of the flight, and the picture has shrunk
    // from 300 to 100 by the end.
    EXPECT_NEAR(FramesOfFlight(), 20 + 25, 1);
    EXPECT_EQ(icon->GetNode()->Find("Picture")->Size(), Vec2(100));
}

}  // namespace

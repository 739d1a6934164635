#include "engine/EngineTest.h"
#include "engine/scene/Looks.h"
#include "engine/tweens/Tweens.h"

using TweenTest = EngineTest;

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRestartsFromIt) {
    Node* node = NewNode();
    int completions = 0;
    const Tween tween = Tweens::LocalMoveX(node, 10, 1).SetRelative().SetDelay(1).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    engine.RunFor(0.5f);
    node->SetLocalPosition({100, 0});
    engine.RunFor(1);
    EXPECT_THAT(node->LocalPosition(), IsNear(105, 0));
    engine.RunFor(0.5f);
    EXPECT_EQ(node->LocalPosition().x, 110);
    EXPECT_EQ(Tweens::PlayingCount(), 0);

    tween.Restart();
    EXPECT_EQ(node->LocalPosition().x, 100);
    engine.RunFor(2);
    tween.PlayBackwards();
    engine.RunFor(1);
    EXPECT_EQ(node->LocalPosition().x, 100);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, LoopsEndWhereTheirKindLeads) {
    for (auto [type, end] : {std::pair{LoopType::Restart, 90}, {LoopType::Yoyo, 0}, {LoopType::Incremental, 360}}) {
        Node* node = NewNode();
        Tweens::Rotate(node, 90, 0.3f).SetLoops(4, type);
        engine.RunFor(1.2f);
        EXPECT_EQ(node->LocalRotation(), end);
        EXPECT_FALSE(Tweens::IsTweening(node));
    }
}

TEST_F(TweenTest, OverlappingPunchesReturnToTheFirstScale) {
    Node* node = NewNode();
    for (int i = 0; i < 10; ++i) {
        Tweens::PunchScale(node, Vec2(0.5f), 0.4f);
        engine.Step(3);
        EXPECT_GT(node->LocalScale().x, 1);
    }
    engine.RunFor(1);
    EXPECT_THAT(node->LocalScale(), IsNear(1, 1));
}

TEST_F(TweenTest, KilledPausedAndOrphanedTweensNeverComplete) {
    std::vector<Node*> nodes{NewNode(), NewNode(), NewNode(), NewNode()};
    for (Node* node : nodes) Tweens::Scale(node, 2.0f, 1).OnComplete([] { FAIL(); });
    Tweens::Scale(nodes[3], 3.0f, 0.5f).OnUpdate([&] { Tweens::Kill(nodes[3]); });
    Tweens::Kill(nodes[0]);
    Tweens::Pause(nodes[1]);
    nodes[2]->Destroy();
    engine.RunFor(2);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, HugeCountsArriveExactly) {
    std::uint64_t shown = 0;
    Tweens::Count(nullptr, 3, UINT64_MAX - 1, 0.2f, [&](std::uint64_t value) { shown = value; });
    engine.RunFor(0.2f);
    EXPECT_EQ(shown, UINT64_MAX - 1);
}

TEST_F(TweenTest, ALookWaitsThroughFramesNotDrawnButKeepsItsMomentsAndEnds) {
    Node* pulsing = NewNode();
    Node* sliding = NewNode();
    Node* spinning = NewNode();
    Tweens::Scale(pulsing, 2.0f, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo).SetLook();
    int completions = 0;
    Tweens::LocalMoveX(sliding, 10, 1).SetEase(Ease::Linear).SetLook().OnComplete([&] { ++completions; });
    Tweens::Rotate(spinning, 90, 1).SetEase(Ease::Linear).SetLook();
    Looks::SetDrawn(false);
    engine.RunFor(0.5f);
    EXPECT_EQ(pulsing->LocalScale().x, 1);
    EXPECT_EQ(sliding->LocalPosition().x, 0);
    // A kill leaves its target where the tween had it by then.
    Tweens::Kill(spinning);
    EXPECT_NEAR(spinning->LocalRotation(), 45, 0.5f);
    Looks::Settle();
    EXPECT_NEAR(pulsing->LocalScale().x, 1.5f, 0.01f);
    EXPECT_NEAR(sliding->LocalPosition().x, 5, 0.1f);

    engine.RunFor(0.6f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sliding->LocalPosition().x, 10);
}

// A look worked out from its age matches, frame by frame, the tweens it stands for, waits like them through frames not
// drawn, and ends on the dot.
TEST_F(TweenTest, AnAgedLookMatchesTheTweensItStandsForAndEndsOnTheDot) {
    Node* tweened = NewNode();
    Node* aged = NewNode();
    Tweens::LocalMoveX(tweened, 10, 0.5f).SetEase(Ease::OutExpo).SetLook();
    Tweens::LocalMoveY(tweened, 10, 1).SetEase(Ease::InQuart).SetLook();
    double last = -1;
    int completions = 0;
    Tweens::Age(aged, 1,
                [&](double age) {
                    last = age;
                    aged->SetLocalPosition({Lerp(0.0f, 10.0f, Evaluate(Ease::OutExpo, Tweens::ShareAt(age, 0.5f))),
                                            Lerp(0.0f, 10.0f, Evaluate(Ease::InQuart, Tweens::ShareAt(age, 1)))});
                })
        .SetLook()
        .OnComplete([&] { ++completions; });
    for (int frame = 0; frame < 20; ++frame) {
        engine.Step();
        EXPECT_EQ(aged->LocalPosition(), tweened->LocalPosition());
    }
    Looks::SetDrawn(false);
    engine.RunFor(0.4f);
    const double waited = last;
    Looks::Settle();
    EXPECT_GT(last, waited);
    EXPECT_EQ(aged->LocalPosition(), tweened->LocalPosition());
    engine.RunFor(0.5f);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(aged->LocalPosition(), Vec2(10, 10));
    EXPECT_EQ(aged->LocalPosition(), tweened->LocalPosition());
}

// An endless look waits off the list while nothing draws, yet counts as playing, settles where its twin that is stepped
// every frame stands, goes on from there once drawing resumes, and obeys its handle.
TEST_F(TweenTest, AnEndlessLookWaitsOffTheListAndComesBackWhereItsTwinStands) {
    Node* waiting = NewNode();
    Node* stepped = NewNode();
    const Tween pulse =
        Tweens::Scale(waiting, 2.0f, 0.7f).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo).SetLook();
    // A callback at every step keeps its twin on the list.
    Tweens::Scale(stepped, 2.0f, 0.7f)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetLook()
        .OnUpdate([] {});
    Looks::SetDrawn(false);
    engine.RunFor(1.3f);
    EXPECT_EQ(Tweens::PlayingCount(), 2);
    EXPECT_TRUE(Tweens::IsTweening(waiting));
    Looks::Settle();
    EXPECT_EQ(waiting->LocalScale(), stepped->LocalScale());
    engine.RunFor(0.9f);
    Looks::SetDrawn(true);
    for (int frame = 0; frame < 10; ++frame) {
        engine.Step();
        EXPECT_EQ(waiting->LocalScale(), stepped->LocalScale());
    }
    Looks::SetDrawn(false);
    engine.RunFor(0.5f);
    pulse.Pause();
    EXPECT_EQ(Tweens::PlayingCount(), 1);
    const Vec2 paused = waiting->LocalScale();
    engine.RunFor(0.5f);
    Looks::Settle();
    EXPECT_EQ(waiting->LocalScale(), paused);
    Tweens::Kill(stepped);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

// Out of sight, an endless look waits through drawn frames too and no settling writes it; the first settling that
// finds its target in sight puts it where its twin, stepped every frame, stands, and its handle finds it there too.
TEST_F(TweenTest, AnEndlessLookOutOfSightWaitsThroughDrawnFramesUntilItComesIntoSight) {
    Node* room = NewNode();
    Node* waiting = room->AddChild("Waiting");
    Node* stepped = NewNode();
    const auto pulse = [](Node* node) {
        return Tweens::Scale(node, 2.0f, 0.7f)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever, LoopType::Yoyo)
            .SetLook();
    };
    const Tween waits = pulse(waiting);
    pulse(stepped).OnUpdate([] {});
    room->SetDrawn(false);
    engine.Step();
    const Vec2 parked = waiting->LocalScale();
    engine.RunFor(1.3f);
    Looks::Settle();
    EXPECT_EQ(waiting->LocalScale(), parked);
    EXPECT_NE(stepped->LocalScale(), parked);
    EXPECT_EQ(Tweens::PlayingCount(), 2);
    EXPECT_TRUE(Tweens::IsTweening(waiting));
    // Switched off is out of sight as well.
    room->SetDrawn(true);
    room->SetActive(false);
    engine.RunFor(0.3f);
    Looks::Settle();
    EXPECT_EQ(waiting->LocalScale(), parked);
    room->SetActive(true);
    Looks::Settle();
    EXPECT_EQ(waiting->LocalScale(), stepped->LocalScale());
    for (int frame = 0; frame < 10; ++frame) {
        engine.Step();
        Looks::Settle();
        EXPECT_EQ(waiting->LocalScale(), stepped->LocalScale()) << frame;
    }
    room->SetDrawn(false);
    engine.RunFor(0.5f);
    waits.Pause();
    EXPECT_EQ(waiting->LocalScale(), stepped->LocalScale());
    EXPECT_EQ(Tweens::PlayingCount(), 1);
    // Its target gone, it plays no more.
    waits.Play();
    engine.Step();
    room->Destroy();
    engine.RunFor(0.2f);
    Looks::Settle();
    engine.Step();
    EXPECT_EQ(Tweens::PlayingCount(), 1);
}

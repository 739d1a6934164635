/*
 * Checks skeletons: where bones stand, when clips, their events and queued clips take their turn,
 * which sprites are drawn, and how faulty rigs are reported. The fixture loads a small set of rigs
 * and builds one doll with a follower on its hand. Tests put clips on the doll's track, step the
 * engine by 0.02 seconds a frame and compare the hand's position, a log filled by listeners, or
 * the recorded drawing. A bone's position is worked out when asked for, while the follower's node
 * moves only in a frame or a settling, and many tests rest on that difference.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/animation/AnimationTest.h"
#include "engine/base/Time.h"
#include "engine/scene/Looks.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// At rest the hand is at 20, 10: 20 along from a body that stands 10 up. Key positions are added
// to the rest pose, so "lift" brings the hand to 110. The giant inherits all this, moves the hand
// out to 50 and replaces the body's keys in "swing". The two "hit" events are listed later one
// first, yet must fire in order of time.
constexpr std::string_view kRigs = R"(<Skeletons>
  <Rig name="figure">
    <Bone name="body" y="10"><Bone name="hand" x="20"/></Bone>
    <Slot name="body"/>
    <Slot name="face" bone="body"/>
    <Slot name="hair" bone="body"/>
    <Slot name="hat" bone="hand" prefix="hat_" hides="hair"/>
    <Clip name="idle" length="0.2"><Event time="0" name="breath"/></Clip>
    <Clip name="swing" length="1">
      <Key target="body" rotation="0:0 1:180/Linear"/>
      <Key target="face" sprite="0:wink .5:missing_from_the_sheet"/>
      <Event time="0.52" name="hit" value="right"/>
      <Event time="0.5" name="hit" value="left"/>
    </Clip>
    <Clip name="lift" length="1"><Key target="body" y="100"/></Clip>
  </Rig>
  <Skeleton name="doll" base="figure" sheets="*"><Skin name="red" sheets="*_red"/></Skeleton>
  <Skeleton name="giant" base="figure" sheets="doll">
    <Bone name="hand" x="50"/>
    <Clip name="swing" from="swing"><Key target="body" rotation="0" x="7"/></Clip>
  </Skeleton>
</Skeletons>)";

class SkeletonTest : public AnimationTest {
protected:
    SkeletonTest() {
        SkeletonLibrary::Current().Add(ParseXml(kRigs, "rigs.xml"));
        // The follower is the doll's first child, and the tests reach it as Child(0).
        doll = Build(R"(<Skeleton skeleton="doll"><BoneFollower name="hand"/></Skeleton>)")->GetComponent<Skeleton>();
    }

    // Logs an event as name and value joined, such as "hitleft", and each completion as "end".
    // Returns the entry so that calls can be chained. The entry must not be null, which is what
    // SetAnimation returns for an unknown name.
    TrackEntry* Listen(TrackEntry* entry) {
        entry->Event.Add([this](const ClipEvent& event) { log.push_back(event.name + event.value); });
        entry->Complete.Add([this] { log.push_back("end"); });
        return entry;
    }

    Vec2 Hand() const { return doll->BonePosition(*doll->FindBone("hand")); }
    // Needs a clip on the track: the current entry is used unchecked.
    std::string Playing() const { return doll->Current()->Animation().name; }

    Skeleton* doll = nullptr;
};

TEST_F(SkeletonTest, BonesFollowTheirParentsAndTheMirror) {
    doll->SetAnimation("swing", false);
    engine.RunFor(0.5f);
    // Half of the turn to 180 degrees is 90, which swings the hand from 20 beside the body to 20
    // above it: 10 + 20 = 30.
    EXPECT_THAT(Hand(), IsNear(0, 30));
    engine.RunFor(2);
    // The clip does not loop, so long after its end it holds its last pose, turned by 180 degrees.
    EXPECT_THAT(Hand(), IsNear(-20, 10));
    doll->SetScaleX(-1);
    // The mirror shows in the bone at once, but the follower's node needs the step below.
    EXPECT_THAT(Hand(), IsNear(20, 10));
    engine.Step();
    EXPECT_THAT(doll->GetNode()->Child(0)->LocalPosition(), IsNear(20, 10));
}

TEST_F(SkeletonTest, AFollowerWaitsThroughFramesNotDrawnUntilTheLooksAreSettled) {
    const Node& follower = *doll->GetNode()->Child(0);
    // One that carries a label follows for the check of the labels on screen as well.
    auto* labelled =
        Build(R"(<Skeleton skeleton="doll"><BoneFollower name="hand"><Text text="Hi"/></BoneFollower></Skeleton>)")
            ->GetComponent<Skeleton>();
    doll->SetAnimation("swing", false);
    labelled->SetAnimation("swing", false);
    engine.Step();
    const Vec2 before = follower.LocalPosition();
    Looks::SetDrawn(false);
    engine.RunFor(0.5f);
    EXPECT_EQ(follower.LocalPosition(), before);
    // The bone has moved on although its follower has not: asking for a position does not depend
    // on drawing.
    EXPECT_NE(Hand(), before);
    Looks::SettleForLabels();
    EXPECT_EQ(follower.LocalPosition(), before);
    EXPECT_EQ(labelled->GetNode()->Child(0)->LocalPosition(), Hand());
    Looks::Settle();
    EXPECT_EQ(follower.LocalPosition(), Hand());
    // It waited out of the frame's walk: once drawn again, it follows in every frame.
    doll->SetAnimation("swing", true);
    engine.RunFor(0.2f);
    Looks::SetDrawn(true);
    for (int frame = 0; frame < 5; ++frame) {
        engine.Step();
        EXPECT_EQ(follower.LocalPosition(), Hand()) << frame;
    }
}

// Below a node left undrawn, a follower waits through drawn frames too, for a check of the labels as well, until a
// settling finds it in sight.
TEST_F(SkeletonTest, AFollowerOutOfSightWaitsThroughDrawnFramesUntilItComesIntoSight) {
    Node* room = Build("<Node/>");
    doll->GetNode()->SetParent(room);
    const Node& follower = *doll->GetNode()->Child(0);
    doll->SetAnimation("swing", true);
    engine.Step();
    EXPECT_EQ(follower.LocalPosition(), Hand());
    room->SetDrawn(false);
    engine.Step();
    const Vec2 before = follower.LocalPosition();
    engine.RunFor(0.5f);
    Looks::SettleForLabels();
    // Even the full settling passes over the follower as long as the node above it is undrawn.
    Looks::Settle();
    EXPECT_EQ(follower.LocalPosition(), before);
    EXPECT_NE(Hand(), before);
    room->SetDrawn(true);
    Looks::Settle();
    EXPECT_EQ(follower.LocalPosition(), Hand());
    for (int frame = 0; frame < 5; ++frame) {
        engine.Step();
        EXPECT_EQ(follower.LocalPosition(), Hand()) << frame;
    }
}

TEST_F(SkeletonTest, OneLongStepFiresEveryEventOfEveryLapOnce) {
    // One step of 0.02 seconds times 55 and 2 is 2.2 seconds: two whole laps, and a third that has
    // not reached its events.
    Listen(doll->SetAnimation("swing", true))->SetTimeScale(55);
    doll->SetTimeScale(2);
    engine.Step();
    EXPECT_THAT(log, ElementsAre("hitleft", "hitright", "end", "hitleft", "hitright", "end"));
}

TEST_F(SkeletonTest, AClipReplacedByItsOwnListenerIsHeardNoMore) {
    TrackEntry* entry = Listen(doll->SetAnimation("swing", false));
    entry->Event.Add([this](const ClipEvent&) { doll->SetAnimation("lift", false); });
    // The first step covers two seconds and so passes both events and the end, but the replacement
    // made at the first event silences the rest.
    entry->SetTimeScale(100);
    doll->AddAnimation("idle", true);
    engine.RunFor(3);
    EXPECT_THAT(log, ElementsAre("hitleft"));
    // "lift" lasts one second and three have passed, so the queued "idle" was dropped when the
    // clip was replaced.
    EXPECT_EQ(Playing(), "lift");
}

TEST_F(SkeletonTest, AListenerSeesThePoseOfItsOwnFrameThoughTheLastWasDrawn) {
    std::vector<Vec2> hands;
    doll->SetAnimation("swing", false)->Event.Add([&](const ClipEvent&) { hands.push_back(Hand()); });
    // 24 steps end at 0.48 seconds, where the drawing takes its pose. The next step reaches the
    // event at 0.5, and its listener must get the hand of that time, not the drawn one.
    engine.Step(24);
    Drawn(*doll);
    engine.Step();
    EXPECT_THAT(hands, ElementsAre(IsNear(0, 30)));
}

// A follower between two drawings is given its bone alone; it must be where the drawn pose puts it, blend and all.
TEST_F(SkeletonTest, ABoneAskedForAloneIsExactlyWhereTheWholePoseHasIt) {
    doll->SetAnimation("swing", true);
    engine.Step(7);
    doll->SetAnimation("lift", false);
    engine.Step();
    const Vec2 alone = Hand();
    Drawn(*doll);
    // Compared exactly, not nearly: a follower placed from the single bone must not shift against
    // the drawn pose.
    EXPECT_EQ(Hand(), alone);
    // Shows that the hand had left its rest, so the comparison above was not of two resting poses.
    EXPECT_THAT(alone, testing::Not(IsNear(20, 10)));
}

// A bone asked for alone is kept with what it was worked out from, for the many who ask in one frame.
TEST_F(SkeletonTest, ABoneAskedForAgainIsWhereTheRigAndTheClipNowPutIt) {
    const Bone& dollsHand = *doll->FindBone("hand");
    EXPECT_THAT(Hand(), IsNear(20, 10));
    // Asking for another bone in between must not make the hand's kept answer wrong, or be given
    // in its place.
    EXPECT_THAT(doll->BonePosition(*doll->FindBone("body")), IsNear(0, 10));
    EXPECT_THAT(doll->BonePosition(dollsHand), IsNear(20, 10));
    // Neither this swap nor the new clip below is followed by a step before the hand is asked for:
    // each must make a kept position out of date by itself.
    doll->SetData(Skeletons::Find("giant"));
    EXPECT_THAT(Hand(), IsNear(50, 10));
    doll->SetAnimation("lift", false);
    EXPECT_THAT(Hand(), IsNear(50, 110));
    engine.Step();
    EXPECT_THAT(Hand(), IsNear(50, 110));
}

TEST_F(SkeletonTest, QueuedClipsStartAtTheEndOrAfterTheirDelay) {
    Listen(doll->SetAnimation("swing", true));
    doll->AddAnimation("lift", false);
    doll->AddAnimation("idle", false, 0.3f);
    Listen(doll->AddEmptyAnimation());
    // 49 steps are 0.98 seconds. The next one ends the first lap of "swing", and there the queued
    // clip takes over although "swing" loops.
    engine.Step(49);
    EXPECT_EQ(Playing(), "swing");
    engine.Step();
    EXPECT_EQ(Playing(), "lift");
    // The delay of 0.3 seconds counts from the start of "lift", so "idle" cuts it short.
    engine.RunFor(0.34f);
    EXPECT_EQ(Playing(), "idle");
    engine.RunFor(2);
    // Only "swing" and the empty animation have listeners; the second "end" comes from the empty
    // one.
    EXPECT_THAT(log, ElementsAre("hitleft", "hitright", "end", "end"));
}

// What waits for a clip's end without asking in every frame hears of each clip that takes its place.
TEST_F(SkeletonTest, EachClipThatStartsAndTheTracksClearingAreTold) {
    doll->ClipChanged().Add([this] { log.push_back(doll->PlayingClip() ? doll->PlayingClip()->name : "none"); });
    doll->SetAnimation("swing", false);
    doll->AddAnimation("lift", false);
    engine.RunFor(0.9f);
    // Queuing "lift" is not told, only its start, which comes when "swing" ends.
    EXPECT_THAT(log, ElementsAre("swing"));
    engine.RunFor(0.2f);
    doll->ClearTrack();
    EXPECT_THAT(log, ElementsAre("swing", "lift", "none"));
}

TEST_F(SkeletonTest, AClipBlendsInAndClearingGoesBackToRest) {
    doll->SetAnimation("idle", true);
    engine.Step();
    doll->SetAnimation("lift", false);
    engine.Step(2);
    // "idle" moves no bone, so after two steps the hand is half way into "lift": 10 + 100 / 2 =
    // 60.
    EXPECT_THAT(Hand(), IsNear(20, 60));
    engine.Step(5);
    EXPECT_THAT(Hand(), IsNear(20, 110));
    doll->ClearTrack();
    // Clearing does not blend: the rest pose is there without another step.
    EXPECT_THAT(Hand(), IsNear(20, 10));
}

TEST_F(SkeletonTest, TimeStandsStillWhileFrozenOrInactive) {
    const TrackEntry* entry = doll->SetAnimation("swing", false);
    doll->SetFreeze(true);
    engine.Step(5);
    doll->SetFreeze(false);
    doll->SetActive(false);
    engine.Step(5);
    doll->SetActive(true);
    engine.Step();
    // Only the last step counts: the frozen and the inactive ones add nothing, and switching off
    // and on does not start the clip again.
    EXPECT_FLOAT_EQ(entry->AnimationTime(), Time::kStep);
}

// Through frames not drawn a skeleton rests between its clip's events; each is heard in the frame it would be, and
// the clip's time is the same whenever it is read, across changes of both time scales and a switch off and on.
TEST_F(SkeletonTest, ASkeletonRestingBetweenEventsHearsEachInItsFrame) {
    // Plays the same script with frames drawn or not and returns all that was heard and read. Both
    // runs use the same doll, so each must leave the time scales as it found them.
    const auto play = [this](bool isDrawn) {
        Looks::SetDrawn(isDrawn);
        int frame = 0;
        std::vector<std::string> heard;
        // Spells out the bits of the time, so a difference in the last digit of rounding is enough
        // to fail.
        const auto time = [&] { return std::to_string(std::bit_cast<std::uint32_t>(doll->Track().CurrentTime())); };
        TrackEntry* entry = doll->SetAnimation("swing", true);
        // The listeners refer to locals of this run. The next run replaces the clip before its
        // first step, so they are not called after the return.
        entry->Event.Add([&](const ClipEvent& event) { heard.push_back(event.value + std::to_string(frame)); });
        entry->Complete.Add([&] { heard.push_back("end" + std::to_string(frame)); });
        std::vector<bool> rested;
        for (; frame < 200; ++frame) {
            engine.Step();
            rested.push_back(doll->IsResting(FramePhase::Animate));
            if (frame % 37 == 0) heard.push_back(time());
            if (frame == 60) Time::SetScale(2);
            if (frame == 90) doll->SetActive(false);
            if (frame == 93) doll->SetActive(true);
            if (frame == 120) doll->SetTimeScale(0.7f);
            if (frame == 150) Time::SetScale(1);
        }
        heard.push_back(time());
        // Makes sure the comparison means something: without drawing more than 100 of the 200
        // frames must be rested through, with drawing not.
        EXPECT_EQ(std::ranges::count(rested, true) > 100, !isDrawn);
        Time::SetScale(1);
        doll->SetTimeScale(1);
        return heard;
    };
    const std::vector<std::string> drawn = play(true);
    EXPECT_EQ(play(false), drawn);
}

// A loop that nothing listens to and that has no events rests across its ends too, each of which starts the next lap
// in the step it would have; once a listener comes, the ends are heard in their frames.
TEST_F(SkeletonTest, ALoopThatNobodyHearsRestsAcrossItsEnds) {
    const auto play = [this](bool isDrawn) {
        Looks::SetDrawn(isDrawn);
        int frame = 0;
        std::vector<std::string> seen;
        const auto time = [&] { return std::to_string(std::bit_cast<std::uint32_t>(doll->Track().CurrentTime())); };
        doll->SetAnimation("lift", true);
        // Stepped in its frame before the listener comes: about one frame in 65, where stopping before each end
        // would step it in three of every lap's fifty.
        int stepped = 0;
        for (; frame < 300; ++frame) {
            engine.Step();
            // Counted only up to the frame in which the listener is added, since from then on the
            // ends have to be met.
            if (frame < 200 && !doll->IsResting(FramePhase::Animate)) ++stepped;
            if (frame % 41 == 0) seen.push_back(time());
            // Reading this after 2.4 seconds of one-second laps must tell that a lap has ended,
            // even if the skeleton rested across that end.
            if (frame == 120) seen.push_back(doll->Current()->IsComplete() ? "complete" : "first lap");
            if (frame == 200) doll->Current()->Complete.Add([&] { seen.push_back("end" + std::to_string(frame)); });
        }
        seen.push_back(time());
        EXPECT_EQ(stepped < 8, !isDrawn);
        return seen;
    };
    const std::vector<std::string> drawn = play(true);
    // Without this, two runs that both missed the end of the first lap would still agree.
    EXPECT_THAT(drawn, testing::Contains("complete"));
    EXPECT_EQ(play(false), drawn);
}

TEST_F(SkeletonTest, SkinsAttachmentsAndClipsDecideWhatIsDrawn) {
    // The slot is found through its prefix "hat_", and a sprite in it hides the hair.
    doll->SetAttachment(*doll->FindSlot("hat_tall"), Sprites::Find("hat_tall"));
    doll->SetAnimation("swing", false);
    EXPECT_THAT(DrawnSprites(*doll), ElementsAre("doll.body", "doll.wink", "hat_tall"));
    // Given again, an attachment replaces the one before; an empty one shows nothing and hides nothing.
    doll->SetAttachment(*doll->FindSlot("hat_tall"), nullptr);
    EXPECT_THAT(DrawnSprites(*doll), ElementsAre("doll.body", "doll.wink", "doll.hair"));
    doll->SetAttachment(*doll->FindSlot("hat_tall"), Sprites::Find("hat_tall"));
    engine.RunFor(0.6f);
    doll->SetSkin("red");
    // The red skin has a sheet for the body only, so the other parts stay those of the doll. Past
    // 0.5 the clip names a face the sheet lacks, and the slot's own one is shown. The change of
    // skin has also taken the hat off, which brings the hair back.
    EXPECT_THAT(DrawnSprites(*doll), ElementsAre("doll_red.body", "doll.face", "doll.hair"));

    doll->SetAlpha(0.5f);
    doll->SetFillColor(Color::Black());
    doll->SetFillPhase(0.25f);
    EXPECT_EQ(Drawn(*doll)[0].paint.tint.a, 0.5f);
    // The fill phase travels as the alpha of the fill colour.
    EXPECT_EQ(Drawn(*doll)[0].paint.fill, Color::Black().WithAlpha(0.25f));
}

TEST_F(SkeletonTest, AClipKeptAcrossASwapOfDataPlaysTheNewOneOfItsName) {
    // Found in the doll's data but played after the swap: the clip is matched by name, so the
    // giant's "swing" plays. It puts the hand at 50 + 7 = 57 without a turn and keeps the events
    // of the one it was made from.
    const Clip* swing = doll->FindAnimation("swing");
    doll->SetData(Skeletons::Find("giant"));
    Listen(doll->SetAnimation(swing, false));
    engine.RunFor(0.6f);
    EXPECT_THAT(Hand(), IsNear(57, 10));
    EXPECT_THAT(log, ElementsAre("hitleft", "hitright"));
}

TEST_F(SkeletonTest, UnknownNamesAreReportedAndChangeNothing) {
    doll->SetSkin("red");
    doll->SetAnimation("idle", true);
    EXPECT_EQ(doll->SetAnimation("dance", true), nullptr);
    doll->SetSkin("blue");
    EXPECT_EQ(Playing(), "idle");
    EXPECT_EQ(doll->SkinName(), "red");
    // "figure" is a rig to build on, not a skeleton, so the search reports it and the doll is left
    // with nothing to draw.
    doll->SetData(Skeletons::Find("figure"));
    EXPECT_THAT(Drawn(*doll), IsEmpty());
    EXPECT_THAT(Diagnostics::Problems(), ElementsAre(HasSubstr("dance"), HasSubstr("blue"), HasSubstr("figure")));
}

TEST_F(SkeletonTest, ABrokenRigNamesItsFileAndLine) {
    const std::string faults[] = {
        R"(<Slot name="cape"/>)",
        R"(<Bone name="tail" rotate="3"/>)",
        R"(<Skin name="blue" sheets="doll_blue"/>)",
        R"(<Clip name="a"/>)",
        R"(<Clip name="a" from="b"/>)",
        R"(<Clip name="a" length="1"><Key target="tail" x="1"/></Clip>)",
        R"(<Clip name="a" length="1"><Key target="hand" alpha="1"/></Clip>)",
        R"(<Clip name="a" length="1"><Key target="body" x=".5:1 .2:0"/></Clip>)",
        R"(<Clip name="a" length="1"><Key target="body" x="0:1 2:0"/></Clip>)",
        R"(<Clip name="a" length="1"><Key target="body" x="1:1/Wobble"/></Clip>)",
        R"(<Clip name="a" length="1"><Event time="2" name="late"/></Clip>)",
    };
    // The name grows by one underscore for each fault, so every broken skeleton is added and
    // looked up under a name of its own.
    for (std::string name = "broken"; const std::string& fault : faults) {
        name += '_';
        // The line break puts the fault on the second line, which the expected "broken.xml:2:"
        // relies on.
        const std::string xml =
            "<Skeletons><Skeleton name='" + name + "' base='giant'>\n" + fault + "</Skeleton></Skeletons>";
        SkeletonLibrary::Current().Add(ParseXml(xml, "broken.xml"));
        // Adding the file raises nothing; the fault comes out when the skeleton is first looked
        // up.
        EXPECT_THAT([&] { Skeletons::Find(name); }, testing::ThrowsMessage<AssetError>(HasSubstr("broken.xml:2:")))
            << fault;
    }
    // A skeleton based on itself must end in an error, not in an endless search for its base.
    SkeletonLibrary::Current().Add(ParseXml("<Skeletons><Skeleton name='ring' base='ring'/></Skeletons>", "ring.xml"));
    EXPECT_THROW(Skeletons::Find("ring"), AssetError);
}
}  // namespace

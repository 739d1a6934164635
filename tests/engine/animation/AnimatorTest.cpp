#include "engine/animation/Animator.h"

#include "engine/animation/AnimationTest.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Looks.h"
#include "engine/ui/Image.h"

namespace {
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kClips = R"(<Animations><Clips name="card">
  <Clip name="Show" length="1" next="Idle">
    <Key target="Face" x="0:100 1:0/Linear" scale="0:0,1 1:1/Linear" alpha="0:0 1:1/Linear"/>
    <Key target="Face" sprite="0:doll.face .4:doll.wink" color="0:#000000 1:#ffffff/Linear"/>
    <Key target="Badge" active="0:false .8:true"/>
    <Event time="0.2" name="Cue" value="early"/>
    <Event name="Cue" value="end"/>
  </Clip>
  <Clip name="Slide" length="1">
    <Key target="Face" x="0:100 1:0/Linear"/>
  </Clip>
  <Clip name="Spin" length="0.7" loop="true">
    <Key target="." rotation="0:0 .7:90/Linear"/>
  </Clip>
  <Clip name="Idle" length="0.5" loop="true">
    <Key target="." rotation="0:0 .5:50/Linear"/>
    <Event time="0.1" name="Cue" value="lap"/>
  </Clip>
</Clips></Animations>)";

struct CueListener final : Component {
    void Bind(Binder& bind) override { bind.Action("Cue", &CueListener::Cue); }
    void Cue(const std::string& value) { cues(value); }

    Signal<const std::string&> cues;
};
REGISTER_COMPONENT(CueListener);

class AnimatorTest : public AnimationTest {
protected:
    AnimatorTest() {
        ClipLibrary::Current().Add(ParseXml(kClips, "clips.xml"));
        Node* root = Build(R"(<CueListener><Animator clips="card" play="Show">
                                <Image name="Face" x="10" y="5" scale="2"/><Node name="Badge"/>
                              </Animator></CueListener>)");
        listener = root->GetComponent<CueListener>();
        listener->cues.Add([this](const std::string& value) { log.push_back(value); });
        animator = root->GetComponentInChildren<Animator>();
        face = root->Find("Face");
    }

    CueListener* listener = nullptr;
    Animator* animator = nullptr;
    Node* face = nullptr;
};

TEST_F(AnimatorTest, TheDefaultStateMovesNodesFromWhereTheTemplatePutThem) {
    EXPECT_EQ(animator->StateLength(), 1);
    EXPECT_THAT(face->AnchoredPosition(), IsNear(110, 5));
    engine.RunFor(0.5f);
    EXPECT_THAT(face->AnchoredPosition(), IsNear(60, 5));
    EXPECT_THAT(face->LocalScale(), IsNear(1, 2));
    EXPECT_NEAR(face->Alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(face->GetGraphic()->GetColor().g, 0.5f, 1e-3f);
    EXPECT_EQ(face->GetComponent<Image>()->GetSprite()->name, "doll.wink");
    EXPECT_FALSE(animator->GetNode()->Find("Badge")->ActiveSelf());

    animator->SetActive(false);
    animator->SetActive(true);
    engine.RunFor(1);
    EXPECT_EQ(face->AnchoredPosition(), Vec2(10, 5));
    EXPECT_TRUE(animator->GetNode()->Find("Badge")->ActiveSelf());
}

TEST_F(AnimatorTest, EventsCallActionsAndTheNextStateFollows) {
    engine.RunFor(1.7f);
    EXPECT_THAT(log, ElementsAre("early", "end", "lap", "lap"));
    EXPECT_NEAR(animator->GetNode()->LocalRotation(), 20, 0.1f);
}

TEST_F(AnimatorTest, StartingPartWayLeavesEarlierEventsOut) {
    animator->Play("Show", 0.5f);
    EXPECT_EQ(animator->NormalizedTime(), 0.5f);
    engine.RunFor(0.5f);
    EXPECT_THAT(log, ElementsAre("end"));
}

TEST_F(AnimatorTest, AStatePlayedWhileHiddenHoldsOverTheDefaultOnce) {
    for (const char* expected : {"Idle", "Show"}) {
        animator->SetEnabled(false);
        if (animator->StateName() == "Show") animator->Play("Idle");
        animator->SetEnabled(true);
        EXPECT_EQ(animator->StateName(), expected);
    }
}

TEST_F(AnimatorTest, AnEventMayRestartOrDestroyItsAnimator) {
    listener->cues.Add([this](const std::string&) {
        if (log.size() == 2) animator->Play("Show");
        if (log.size() == 3) listener->GetNode()->Destroy();
    });
    animator->SetSpeed(100);
    engine.Step(5);
    EXPECT_THAT(log, ElementsAre("early", "end", "early"));
}

TEST_F(AnimatorTest, APoseWaitsThroughFramesNotDrawnUntilTheLooksAreSettled) {
    Node* slid = Build(R"(<Animator clips="card" play="Slide"><Node name="Face"/></Animator>)")->Find("Face");
    Looks::SetDrawn(false);
    engine.RunFor(0.5f);
    EXPECT_THAT(slid->AnchoredPosition(), IsNear(100, 0));
    Looks::Settle();
    EXPECT_THAT(slid->AnchoredPosition(), IsNear(50, 0));
    // A clip with events poses at every step, since what they call may read the pose.
    Looks::SetDrawn(false);
    engine.RunFor(0.5f);
    EXPECT_THAT(face->AnchoredPosition(), IsNear(10, 5));
}

// In drawn frames a pose out of sight waits for its node to come into sight, whatever brings it there: a list that
// shows a card again after the frame's steps (a popup closed by the back key re-lays the shop) draws it in that frame.
TEST_F(AnimatorTest, APoseOutOfSightIsTakenByTheFirstSettlingThatFindsItInSight) {
    Node* list = Build(R"(<Node><Animator clips="card" play="Slide"><Node name="Face"/></Animator>
                            <Animator clips="card" play="Spin"/></Node>)");
    Node* slid = list->Find("Face");
    Node* spun = list->Child(1);
    list->SetDrawn(false);
    engine.RunFor(0.5f);
    list->SetDrawn(true);
    Looks::Settle();
    EXPECT_THAT(slid->AnchoredPosition(), IsNear(50, 0));
    EXPECT_NEAR(spun->LocalRotation(), 90 * spun->GetComponent<Animator>()->NormalizedTime(), 1e-3f);

    // A clip that ends out of sight takes no step afterwards: only the settling gives it its last pose.
    list->SetDrawn(false);
    engine.RunFor(1);
    list->SetDrawn(true);
    Looks::Settle();
    EXPECT_THAT(slid->AnchoredPosition(), IsNear(0, 0));
}

// While no frame is drawn an endless clip whose pose waits rests out of the frame's walk; what then asks for its time,
// takes its pose, changes its speed or the time scale must find it as it would be had it stepped in every frame.
TEST_F(AnimatorTest, RestingWhileNoFrameIsDrawnAClipComesOutAsThoughItHadStepped) {
    const auto play = [this](bool isAnyFrameDrawn) {
        auto* spinner = Build(R"(<Animator clips="card" play="Spin"/>)")->GetComponent<Animator>();
        Node& node = *spinner->GetNode();
        if (isAnyFrameDrawn) {
            node.SetDrawn(false);
        } else {
            Looks::SetDrawn(false);
        }
        std::vector<float> seen;
        const auto note = [&] {
            seen.push_back(spinner->NormalizedTime());
            spinner->CatchUp();
            seen.push_back(node.LocalRotation());
        };
        engine.RunFor(0.3f);
        note();
        engine.Step(6);
        spinner->SetSpeed(3);
        engine.Step(7);
        Time::SetScale(2);
        engine.Step(5);
        Time::SetScale(1);
        engine.Step(4);
        note();
        engine.Step(9);
        node.SetDrawn(true);
        Looks::SetDrawn(true);
        for (int frame = 0; frame < 3; ++frame) {
            engine.Step();
            seen.push_back(node.LocalRotation());
        }
        node.Destroy();
        return seen;
    };
    const std::vector<float> stepped = play(true);
    EXPECT_EQ(play(false), stepped);

    // Each settling of the looks takes the pose of its moment, as at every step the clip owes it again; the check of
    // the labels on screen takes it only where a label moves with it.
    Node* labelled = Build(R"(<Animator clips="card" play="Spin"><Text text="Hello"/></Animator>)");
    Node* bare = Build(R"(<Animator clips="card" play="Spin"/>)");
    Looks::SetDrawn(false);
    for (const int frames : {4, 6, 9}) {
        engine.Step(frames);
        Looks::SettleForLabels();
        EXPECT_NEAR(labelled->LocalRotation(), 90 * labelled->GetComponent<Animator>()->NormalizedTime(), 1e-3f);
        EXPECT_EQ(bare->LocalRotation(), 0);
    }
    Looks::Settle();
    EXPECT_NEAR(bare->LocalRotation(), labelled->LocalRotation(), 1e-3f);
    EXPECT_GT(bare->LocalRotation(), 0);
}

TEST_F(AnimatorTest, MistakesAreNamed) {
    EXPECT_THROW(Build(R"(<Animator clips="cart"/>)"), AssetError);
    EXPECT_THROW(Build(R"(<Animator clips="card" play="Shoe"/>)"), AssetError);
    animator->Play("Hide");
    Build(R"(<Animator clips="card" play="Show"><Node name="Face"/></Animator>)");
    EXPECT_THAT(Diagnostics::Problems(), ElementsAre(HasSubstr("Hide"), HasSubstr("Badge")));
}
}  // namespace

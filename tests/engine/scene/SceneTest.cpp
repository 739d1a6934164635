/*
 * Builds node trees from XML, runs them for some frames and checks their life cycle, pools,
 * geometry, drawn state and the expansion of templates and parts. Probe is the component that
 * makes the hooks visible: each passes its name to the one function held by the Listener service,
 * which a test sets with Listen to write a log or to interfere from inside the hook. Probe also
 * carries a reference, an action and an event, to show how XML attributes are bound to members.
 */
#include "engine/EngineTest.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Pool.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {
// Tells a listener about every step of its life.
class Probe final : public Component {
public:
    struct Listener {
        std::function<void(Probe&, const std::string&)> hear;
    };

    Ref<Node> target;
    // Stays -1 until Pick runs, which tells a probe that was never picked from one that was.
    int picked = -1;
    Signal<> fired;

private:
    // These names are what the XML uses: Target='Item2' fills the reference, and
    // fire='Frame.Pick(3)' on one probe calls Pick on another when its signal fires.
    void Bind(Binder& bind) override {
        bind.Optional("Target", target);
        bind.Action("Pick", &Probe::Pick);
        bind.Event("fire", fired);
    }
    void Pick(int index) { picked = index; }
    void Tell(const char* step) {
        // With no function set the hooks are silent, so Listen(nullptr) switches the telling off.
        if (const auto& hear = Engine::Current().Service<Listener>().hear) hear(*this, step);
    }
    void Awake() override { Tell("awake"); }
    void Start() override { Tell("start"); }
    void OnEnable() override { Tell("enable"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void Update() override { Tell("update"); }
};
REGISTER_COMPONENT(Probe);

class SceneTest : public EngineTest {
protected:
    void Listen(std::function<void(Probe&, const std::string&)> hear) {
        engine.Service<Probe::Listener>().hear = std::move(hear);
    }
};
}  // namespace

TEST_F(SceneTest, ComponentsLiveInOrderAndHandlesEmptyAfterTheFrame) {
    Listen([&](Probe& probe, const std::string& step) { log.push_back(probe.GetNode()->Name() + " " + step); });
    const Ref<Node> node = Build(R"(<Probe name="a"><Probe name="b" active="false"/></Probe>)");
    engine.Step();
    node->Destroy();
    // Destroy only marks the node; the handle empties once the frame has run.
    EXPECT_TRUE(node);
    engine.Step();
    EXPECT_FALSE(node);
    // The inactive b is awoken, started and destroyed, but gets no enable, update or disable.
    EXPECT_THAT(log, ElementsAre("a awake", "b awake", "a enable", "a start", "b start", "a update", "a disable",
                                 "a destroy", "b destroy"));
}

TEST_F(SceneTest, AnyHookMayDestroyMoveOrRespawnAnything) {
    Define(R"(<Template name="Thing"><Probe><Probe name="Inner"/></Probe></Template>)");
    for (const std::string hook : {"awake", "enable", "start", "update", "disable", "destroy"}) {
        Pool* pool = Pool::Create(hook, nullptr);
        Node* elsewhere = NewNode();
        // Spawning from a hook can set off the same hook again, so the budget is what ends the
        // chain. It first acts at 29, which only despawns and respawns; 28 moves the node before
        // that, and 27 destroys it.
        int budget = 30;
        Listen([&](Probe& probe, const std::string& step) {
            // The test of the step comes first, so that other hooks don't use up the budget.
            if (step != hook || --budget < 0) return;
            Node* node = probe.GetNode();
            if (budget % 3 == 0) node->Destroy();
            if (budget % 3 == 1) node->SetParent(elsewhere);
            pool->Despawn(node);
            pool->Spawn("Thing");
        });
        Node* first = pool->Spawn("Thing");
        engine.Step();
        pool->DespawnAll();
        // Despawned nodes are kept for reuse, so this hook has to be set off by a real Destroy.
        if (hook == "destroy") first->Destroy();
        engine.Step(40);
        // Shows that the hook was heard at all; otherwise the round would prove nothing.
        EXPECT_LT(budget, 30) << hook;
        // The listener holds references to locals of this round, so it must be gone before they
        // are, or a later hook would reach into dead variables.
        Listen(nullptr);
    }
}

TEST_F(SceneTest, PoolsReuseNodesAndAnEarlyDespawnCancelsTheDelayedOne) {
    Define(R"(<Template name="Thing"><Probe x="5"/></Template>)");
    Pool* pool = Pool::Create("Pool", nullptr);
    Node* node = pool->SpawnAt("Thing", {3, 3});
    pool->Despawn(node, 1);
    pool->Despawn(node);
    // A second despawn must not put the node on the free list twice, or the two spawns below would
    // hand out the same node.
    pool->Despawn(node);
    EXPECT_EQ(pool->Spawn("Thing"), node);
    // A reused node is back at its template's x of 5, not at the (3, 3) it was spawned at before.
    EXPECT_THAT(node->LocalPosition(), IsNear(5, 0));
    EXPECT_NE(pool->Spawn("Thing"), node);
    // Runs past the one second of the delayed despawn, which must not strike the node in its new
    // life.
    engine.RunFor(2);
    EXPECT_TRUE(pool->IsSpawned(node));
    EXPECT_EQ(pool->Spawn("Nothing"), nullptr);
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndReparentingCanKeepTheWorldPose) {
    Node* panel = Build(R"(<Node width="400" height="200" x="225" scale="2">
        <Node name="Bar" anchor="top fill-x" margin="10 0 30 0" y="-20" height="40"/></Node>)");
    Node* bar = panel->Find("Bar");
    panel->SetSize({600, 300});
    // The margins take 10 and 30 off the new width of 600, leaving 560 with its centre at (10 -
    // 30) / 2 = -10. The top edge is at 150, and y = -20 puts the bar at 130. The panel's scale
    // doesn't enter into local values.
    EXPECT_THAT(bar->Size(), IsNear(560, 40));
    EXPECT_THAT(bar->LocalPosition(), IsNear(-10, 130));

    // A point away from the node's origin is followed, so that a wrong rotation or scale shows as
    // well as a wrong position.
    const Vec2 corner = bar->LocalToWorld({50, 20});
    bar->SetParent(Build(R"(<Node rotation="30" scale="-3 3" y="70"/>)"), Keep::WorldPose);
    EXPECT_THAT(bar->LocalToWorld({50, 20}), IsNear(corner.x, corner.y));
}

TEST_F(SceneTest, APoseTakenFromAFrameIsTheVeryPoseOfTheTwoMovesItSpares) {
    // Odd anchors and pivots, a turned, mirrored and scaled frame: every step of the arithmetic shows.
    Node* field = Build(R"(<Node width="300" height="170" rotation="12" scale="1.3 0.7" x="41">
        <Node name="Hero" width="90" height="130" pivot="0.3 0.1" rotation="-37" scale="-1.7 1.1" x="17.3" y="-8.9"/>
        </Node>)");
    Node* hero = field->Find("Hero");
    const auto place = [&](Node* node) {
        node->SetAnchors({0.2f, 0.6f}, {0.7f, 0.9f});
        node->SetPivot({0.15f, 0.8f});
        node->SetLocalRotation(21);
        node->SetLocalScale({2.5f, 0.4f});
        return node;
    };
    // The long way: into the hero's frame, posed there without turn or scale, and back to the
    // field with the world pose kept.
    Node* moved = place(field->AddChild("Moved"));
    moved->SetParent(hero);
    moved->SetLocalScale(Vec2(1));
    moved->SetLocalPosition({13.7f, -29.3f});
    moved->SetLocalRotation(0);
    moved->SetParent(field, Keep::WorldPose);

    Node* placed = place(field->AddChild("Placed"));
    placed->TakePoseOfChild(*hero, {13.7f, -29.3f});
    // Compared exactly and not with IsNear: the short way must give the very same floats, so a
    // mere reordering of its arithmetic can fail here.
    EXPECT_EQ(placed->AnchoredPosition(), moved->AnchoredPosition());
    EXPECT_EQ(placed->LocalRotation(), moved->LocalRotation());
    EXPECT_EQ(placed->LocalScale(), moved->LocalScale());

    // Put again where it is, the last child keeps its place; another one goes last.
    placed->SetParent(field);
    EXPECT_EQ(field->Child(field->ChildCount() - 1), placed);
    moved->SetParent(field);
    EXPECT_EQ(field->Child(field->ChildCount() - 1), moved);
    EXPECT_EQ(field->Child(field->ChildCount() - 2), placed);
}

TEST_F(SceneTest, AnUndrawnNodeLeavesAllBelowItUndrawnWhereverTheyComeFrom) {
    Node* shelf = Build(R"(<Node drawn="false"><Node><Node name="Jar"/></Node></Node>)");
    Node* jar = shelf->Find("Jar");
    // IsDrawn is the node's own switch, while IsDrawnInHierarchy also asks all its ancestors.
    EXPECT_TRUE(jar->IsDrawn());
    EXPECT_FALSE(jar->IsDrawnInHierarchy());
    jar->SetParent(nullptr);
    EXPECT_TRUE(jar->IsDrawnInHierarchy());
    jar->SetParent(shelf->Child(0));
    // Made below a node that is already undrawn, so it has to take over that state when it is
    // added.
    const Node* lid = jar->AddChild("Lid");
    EXPECT_FALSE(lid->IsDrawnInHierarchy());
    shelf->SetDrawn(true);
    EXPECT_TRUE(lid->IsDrawnInHierarchy());
    jar->SetDrawn(false);
    EXPECT_FALSE(lid->IsDrawnInHierarchy());
    EXPECT_TRUE(shelf->Child(0)->IsDrawnInHierarchy());
}

TEST_F(SceneTest, PartsTakeParametersStylesOverridesAndContent) {
    Define(R"(<Library><Style name="wide" width="300" gap="7"/>
        <Part name="Frame" gap="1" badge=""><Node height="50">
          <Node name="Body" y="$gap"><Slot/></Node><Node name="Badge" if="$badge"/></Node></Part></Library>)");
    // The style's gap of 7 wins over the part's default of 1 and becomes Body's y, while Body.x is
    // set from outside. The children given here land in the Slot inside Body, and the repeat makes
    // Item1 and Item2, so Target can name the second.
    Node* frame = Build(R"x(<Frame style="wide" class="Probe" Target="Item2" Body.x="4">
        <Node name="Item{n}" repeat="2"/><Node name="Source" class="Probe" fire="Frame.Pick(3)"/></Frame>)x");
    EXPECT_THAT(frame->Size(), IsNear(300, 50));
    EXPECT_THAT(frame->Find("Body")->LocalPosition(), IsNear(4, 7));
    EXPECT_EQ(frame->Find("Badge"), nullptr);

    Node* copy = frame->Clone(nullptr);
    // References and event targets inside a cloned tree must point into the copy: firing here
    // picks 3 on the copy's probe and leaves the original at -1.
    copy->Find("Source")->GetComponent<Probe>()->fired();
    EXPECT_EQ(copy->GetComponent<Probe>()->target, copy->Find("Body/Item2"));
    EXPECT_EQ(copy->GetComponent<Probe>()->picked, 3);
    EXPECT_EQ(frame->GetComponent<Probe>()->picked, -1);
}

TEST_F(SceneTest, BrokenXmlIsRefusedWithItsLineAndLeavesNothingBehind) {
    for (const char* broken :
         {"<Nonsense/>", "<Node colour='red'/>", "<Node x='left'/>", "<Node style='none'/>", "<Probe Target='Nobody'/>",
          "<Probe fire='Nothing'/>", "<Node anchor='up'/>", "<Node x=/>"}) {
        EXPECT_THAT([&] { Build(fmt::format("<Node>\n\n{}</Node>", broken)); },
                    testing::ThrowsMessage<AssetError>(HasSubstr("text:3: ")))
            << broken;
    }
    // The enclosing Node was sound in every case, yet it too must be gone after the throw.
    EXPECT_EQ(Scene::Current().NodeCount(), 1);
}

// Game code tears things down from wherever it happens to be: a tween's completion despawns its popup, a routine
// destroys the unit it moves, a clip's event re-parents the weapon that fired it. Every such pair must be safe, which
// the sanitizer build sees.
#include <fmt/format.h>

#include <map>

#include "engine/animation/AnimationTest.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Pool.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/tweens/Tweens.h"

namespace {

using Act = std::function<void()>;

Routine Repeat(Act act) {
    for (;;) {
        co_await NextFrame();
        act();
    }
}

class FromInsideTest : public AnimationTest {
protected:
    FromInsideTest() {
        SkeletonLibrary::Current().Add(ParseXml(R"(<Skeletons>
              <Rig name="figure"><Bone name="body"/><Slot name="body"/>
                <Clip name="wave" length="0.1"><Event time="0.04" name="cue"/></Clip></Rig>
              <Skeleton name="doll" base="figure" sheets="doll"/></Skeletons>)",
                                                "rigs.xml"));
        Define(R"(<Template name="Unit"><Node><Skeleton name="Body" skeleton="doll"/></Node></Template>)");
    }

    struct Source {
        const char* name;
        // Makes `act` run from inside something that belongs to the unit.
        std::function<void(Node* unit, Act act)> arrange;
    };
    struct Action {
        const char* name;
        std::function<void(Node* unit)> run;
    };

    // A fresh pool and a place to move things to, under one node that takes them all down with it.
    void MakeRoom(std::string_view name) {
        home = NewNode();
        pool = Pool::Create(name, home);
        elsewhere = home->AddChild("Elsewhere");
    }

    Node* home = nullptr;
    Pool* pool = nullptr;
    Node* elsewhere = nullptr;
};

TEST_F(FromInsideTest, AnyCallbackMayDestroyDespawnReparentOrKillWhatRunsIt) {
    const auto body = [](Node* unit) { return unit->Child(0)->GetComponent<Skeleton>(); };
    const Source sources[] = {
        {"tween completion", [](Node* unit, Act act) { Tweens::Scale(unit, 2.0f, 0.05f).OnComplete(act); }},
        {"tween update", [](Node* unit, Act act) { Tweens::LocalMoveX(unit, 9, 0.3f).OnUpdate(act); }},
        {"child's tween", [](Node* unit, Act act) { Tweens::Rotate(unit->Child(0), 90, 0.05f).OnComplete(act); }},
        {"routine", [](Node* unit, Act act) { Routines::Run(Repeat(std::move(act)), {.owner = unit}); }},
        {"child's routine",
         [](Node* unit, Act act) { Routines::Run(Repeat(std::move(act)), {.owner = unit->Child(0)}); }},
        {"clip event",
         [&](Node* unit, Act act) {
             body(unit)->SetAnimation("wave", true)->Event.Add([act](const ClipEvent&) { act(); });
         }},
        {"clip end",
         [&](Node* unit, Act act) { body(unit)->SetAnimation("wave", true)->Complete.Add([act] { act(); }); }},
    };
    const Action actions[] = {
        {"destroy", [](Node* unit) { unit->Destroy(); }},
        {"destroy the child", [](Node* unit) { unit->Child(0)->Destroy(); }},
        {"despawn", [this](Node* unit) { pool->Despawn(unit); }},
        {"despawn and respawn",
         [this](Node* unit) {
             pool->Despawn(unit);
             pool->Spawn("Unit");
         }},
        {"despawn and destroy",
         [this](Node* unit) {
             pool->Despawn(unit);
             unit->Destroy();
         }},
        {"re-parent", [this](Node* unit) { unit->SetParent(elsewhere); }},
        {"re-parent the child", [this](Node* unit) { unit->Child(0)->SetParent(elsewhere); }},
        {"deactivate", [](Node* unit) { unit->SetActive(false); }},
        {"kill its tweens",
         [](Node* unit) {
             Tweens::Kill(unit);
             Tweens::Kill(unit->Child(0));
         }},
        {"kill its routines", [](Node* unit) { Routines::Kill(unit); }},
        {"kill every routine", [](Node*) { Routines::KillAll(); }},
        {"replace its clip", [&](Node* unit) { body(unit)->SetAnimation("wave", false); }},
    };

    std::map<std::string, int> runs;
    for (const Source& source : sources) {
        for (const Action& action : actions) {
            const std::string pair = fmt::format("{}, {}", source.name, action.name);
            MakeRoom(pair);
            Node* unit = pool->Spawn("Unit");
            const Ref<Node> held = unit;
            source.arrange(unit, [&, pair, unit, held] {
                // A destroyed unit's callbacks must not come at all; a despawned one's may.
                ASSERT_TRUE(held) << pair;
                if (unit->ChildCount() > 0 && ++runs[pair] <= 3) action.run(unit);
            });
            engine.RunFor(0.5f);
            EXPECT_GE(runs[pair], 1) << pair;
            home->Destroy();
            engine.Step(2);
        }
    }
    EXPECT_EQ(Routines::Count(), 0);
}

}  // namespace

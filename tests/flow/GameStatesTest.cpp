/*
 * Builds a small state machine from template text and records which state receives which call, in
 * order. Recording wraps the real base classes and appends "node.call" to the Calls list, which
 * each test empties with Take and compares. The game is halted at the title, and SetUp then starts
 * and enters this machine by hand. The tests cover entering, quick changes, message routing,
 * restarting and a doubled state.
 */
#include "app/GameTest.h"
#include "core/bus/EventManager.h"
#include "core/scene/CameraManager.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "flow/GameManager.h"
#include "flow/states/BaseStageState.h"
#include "flow/states/GameStateManager.h"

using testing::ElementsAre;

namespace {

// The list is a service of the current engine, so it is not shared between engines. Take hands
// over the list and leaves an empty one, so that each check sees only the calls since the last.
struct Calls : std::vector<std::string> {
    static Calls& Current() { return Engine::Current().Service<Calls>(); }
    static std::vector<std::string> Take() { return std::exchange(Current(), {}); }
};

// Only OnEnter still runs the base class's code; the other hooks are replaced by the note alone.
// Messages are told apart just as far as the restart test needs: the battle's start, the restart's
// end and everything else.
template <class Base>
struct Recording : Base {
    void Note(const std::string& call) { Calls::Current().push_back(this->GetNode()->Name() + "." + call); }
    void OnEnter() override {
        Base::OnEnter();
        Note("Enter");
    }
    void OnLeave() override { Note("Leave"); }
    void OnClear() override { Note("Clear"); }
    void OnEvent(EventMessage& message) override {
        Note(message.Id() == eMessage::OnStartBattle       ? "Battle"
             : message.Id() == eMessage::OnRestartComplete ? "Done"
                                                           : "Event");
    }
};

struct TestStage final : Recording<BaseStageState> {
    void OnEnterComplete() override { Note("Arrive"); }
};

struct TestTabScreen final : Recording<BaseGameState> {
    eStateLayer Layer() const override { return eStateLayer::TabScreen; }
};

// The template text in SetUp names these classes as elements, so they have to be registered before
// it is instantiated.
REGISTER_COMPONENT(TestStage);
REGISTER_COMPONENT(TestTabScreen);

// A state machine of its own, on the title's data.
class GameStatesTest : public GameTest {
protected:
    void SetUp() override {
        Play("until UITermsPopup");
        Templates::Current().InstantiateText(R"(
            <GameStateManager>
              <CameraManager><Camera name="MainCamera" class="CameraFollow CameraPan CameraBounds"/></CameraManager>
              <UIManager/>
              <TestTabScreen name="WorldTab" state="World"/>
              <TestStage name="World" state="World"/>
              <TestStage name="Merge" state="Merge" x="-1125"/>
              <TestStage name="Raid" state="Raid" x="2250"/>
              <StageStateColosseum x="-5625"/>
            </GameStateManager>)");
        States().OnStart();
        States().OnEnter();
    }

    static GameStateManager& States() { return *GameStateManager::Instance(); }
};

TEST_F(GameStatesTest, TheFirstEntryLeavesTheWorldFirstLayerByLayer) {
    // The stage layer leaves and enters completely before the tab screen does the same.
    EXPECT_THAT(Calls::Take(), ElementsAre("World.Leave", "World.Enter", "WorldTab.Leave", "WorldTab.Enter"));
    EXPECT_EQ(State().PrevGameState, eGameState::World);
}

TEST_F(GameStatesTest, OnlyTheLastOfTwoQuickChangesArrives) {
    // The second change comes 0.2 seconds after the first, while that one is still under way. Take
    // then drops the enter and leave calls, so only arrivals are left to compare.
    States().OnChangeState(eGameState::Raid);
    Play("wait 0.2");
    States().OnChangeState(eGameState::Merge);
    Calls::Take();
    Play("wait 1");
    EXPECT_THAT(Calls::Take(), ElementsAre("Merge.Arrive"));
    // The Merge stage is placed at x = -1125 and the camera has to end at -10, which is 112.5 of
    // the template's units to one of the camera's.
    EXPECT_NEAR(CameraManager::Instance()->MainCamera->GetNode()->Position().x, -10, 1e-3);
}

TEST_F(GameStatesTest, MessagesSkipALayerWithoutAStateAndReachTheBattleFromElsewhere) {
    States().OnChangeState(eGameState::Merge);
    Calls::Take();
    EventManager::Instance()->OnEvent(eMessage::OnRenewalShop);
    // Merge has no tab screen, so the ordinary message reaches its stage alone. The battle message
    // goes to World and its tab even though Merge is the current state.
    EventManager::Instance()->OnEventBattle(eMessage::OnRenewalShop);
    EXPECT_THAT(Calls::Take(), ElementsAre("Merge.Event", "World.Event", "WorldTab.Event"));
    EXPECT_EQ(States().CurrentUIState(), nullptr);
    EXPECT_EQ(States().GetBattleStage<TestStage>()->GameState(), eGameState::World);

    // Entering Merge left World as the battle stage; entering Raid, which is a battle itself,
    // replaces it.
    States().OnChangeState(eGameState::Raid);
    EXPECT_EQ(States().GetBattleStage<TestStage>()->GameState(), eGameState::Raid);
}

TEST_F(GameStatesTest, ARestartClearsEveryStateBeforeTheDataChanges) {
    Calls::Take();
    // Set to false first, so that the true found at the end must come from the restart.
    State().isAutoBossEnter = false;
    GameManager manager;
    // The callback writes "data" into the same list, which fixes the moment of the data change:
    // after the last Clear and before the first Leave.
    manager.OnRestartGame(eGameState::Raid, [] { Calls::Current().push_back("data"); });
    // The colosseum's clearing counts the time away, before the new data, and its mana is announced.
    EXPECT_THAT(Calls::Take(), ElementsAre("World.Clear", "Merge.Clear", "Raid.Clear", "World.Event", "WorldTab.Event",
                                           "WorldTab.Clear", "data", "World.Leave", "Raid.Enter", "WorldTab.Leave",
                                           "Raid.Battle", "Raid.Done"));
    EXPECT_TRUE(State().isAutoBossEnter);
}

TEST_F(GameStatesTest, TwoStatesForOneGameStateAreRefused) {
    // This text holds a single Raid stage; the other one is already there from SetUp.
    EXPECT_THROW(
        Templates::Current().InstantiateText(R"(<GameStateManager><TestStage state="Raid"/></GameStateManager>)"),
        std::logic_error);
}

}  // namespace

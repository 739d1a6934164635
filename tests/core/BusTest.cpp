/*
 * Sends messages through EventManager to callbacks placed in CoreLinks, and checks which are
 * called, in what order and with which state. The last two tests send nothing and look at
 * EventMessage alone: how its argument lists answer when they are empty, too short or read as
 * another type.
 */
#include "bignum/Infinite.h"
#include "core/CoreTest.h"
#include "core/bus/EventManager.h"

namespace {

class Bus : public CoreTest {
protected:
    // CoreTest is constructed before these members, so its engine exists when both are looked up.
    CoreLinks& links = CoreLinks::Current();
    EventManager* bus = EventManager::Instance();
};

TEST_F(Bus, ReceiversAreCalledInTheirFixedOrder) {
    bus->OnEventBattle(eMessage::OnStartBattle);  // Harmless while nothing is connected.
    links.receivers = {Noting("current"),  Noting("named"), Noting("ui"),      Noting("popups"),
                       Noting("tutorial"), Noting("guide"), Noting("popovers")};
    bus->OnEvent(eMessage::OnNextStage);
    EXPECT_EQ(TakeLog(), "current ui popups tutorial guide popovers");
    // A state given with the message calls "named" in place of "current"; the other five follow as
    // before.
    bus->OnEvent(eGameState::Shop, eMessage::OnNextStage);
    EXPECT_EQ(TakeLog(), "named ui popups tutorial guide popovers");
}

TEST_F(Bus, BattleMessagesReachTheWorldUnlessARaidOrBossChallengeIsOn) {
    using enum eGameState;
    eGameState reached = None;
    links.receivers.statesOf = [&reached](eGameState state, EventMessage&) { reached = state; };
    for (const auto& [current, expected] :
         {std::pair{Raid, Raid}, {Shop, World}, {BossChallenge, BossChallenge}, {Colosseum, World}}) {
        // The state is copied, because the callback stays in the links after this turn of the
        // loop.
        links.currentGameState = [state = current] { return state; };
        bus->OnEventBattle(eMessage::OnDeadMonster);
        EXPECT_EQ(reached, expected);
    }
}

TEST_F(Bus, ANestedMessageIsDeliveredWholeAndLeavesTheOuterAnswerAlone) {
    links.receivers.mainUI = [this](EventMessage& message) {
        message.ResponseInt(message.GetInt(0));
        // Only the outer message sends another, or this would never end. The inner 9 reaches the
        // popovers before the outer 4 does.
        if (message.Id() == eMessage::OnAutoMerge) bus->OnEvent(EventMessage::Create(eMessage::None).SetInt(9));
    };
    links.receivers.popovers = [this](EventMessage& message) { Note(std::to_string(message.GetOutInt(0))); };
    EventMessage request = EventMessage::Create(eMessage::OnAutoMerge).SetInt(4);
    bus->OnEvent(request);
    EXPECT_EQ(log, "9 4");
    EXPECT_EQ(request.GetOutInt(0), 4);
    EXPECT_EQ(request.GetOutInt(1), 0);
}

TEST_F(Bus, AnEmptyListIsNeutralAndAShortOneRefuses) {
    EventMessage message(eMessage::None);
    EXPECT_EQ(message.GetInt(5), 0);
    EXPECT_EQ(message.GetString(0), "");
    EXPECT_EQ(message.GetData<Infinite>(0), nullptr);
    // The second SetInt replaces the first list: it leaves 7 and 10, the value of Raid, so index 2
    // throws.
    message.SetInt(1, 2, 3).SetInt(7, eGameState::Raid).SetString("key").SetVec2(Vec2(1, 2));
    EXPECT_EQ(message.GetInt(1), 10);
    EXPECT_EQ(message.GetVec2(0), Vec2(1, 2));
    EXPECT_THROW(message.GetInt(2), std::out_of_range);
}

TEST_F(Bus, DataIsReadBackOnlyAsWhatItIs) {
    struct Unit : Component {};
    struct Monster final : Unit {};
    struct Hero final : Unit {};
    const Ref<Unit> unit = AddToScene<Monster>();
    const auto record = std::make_shared<std::string>("record");

    EventMessage message(eMessage::None);
    message.SetData(unit, record, Infinite(1500), unit->GetNode());
    // The unit was stored through a Ref<Unit>, yet its real type decides: it reads back as a
    // Monster and gives null as a Hero.
    EXPECT_EQ(message.GetData<Monster>(0), unit.Get());
    EXPECT_EQ(message.GetData<Hero>(0), nullptr);
    EXPECT_EQ(message.GetSharedData<std::string>(1), record);
    EXPECT_EQ(message.GetData<Infinite>(1), nullptr);
    EXPECT_TRUE(*message.GetData<Infinite>(2) == 1500);
    EXPECT_EQ(message.GetData<Node>(3), unit->GetNode());
}

}  // namespace

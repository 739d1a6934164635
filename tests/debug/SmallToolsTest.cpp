/*
 * Drives three small tools in the running game: a cursor that follows the pointer, the pooled Cls
 * objects and a sender of flying coins. Input is given as script lines, each followed by a wait,
 * because its effect is read only after frames have run. Coins are counted as the active children
 * of the particle canvas.
 */
#include "app/GameTest.h"
#include "debug/tools/Cls.h"
#include "debug/tools/CreativeHelper.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"
#include "ui/screens/main/UIManager.h"

namespace {

constexpr float kSamePlace = 1e-3f;

class SmallToolsTest : public GameTest {
protected:
    void SetUp() override { Play("scene BalanceTest\nwait 0.2\nkey digit2\nwait 0.1"); }

    static Node& Cursor() { return *Scene::Current().Root()->Find("goMouse"); }
};

// A press only dents the cursor, whatever size the scene gives it.
TEST_F(SmallToolsTest, TheCursorShrinksByItsShareWhilePressedAndComesBack) {
    Find<CreativeHelper>()->mouseSize = 0.5f;
    Play("press 300 900\nwait 0.1");
    // The pressed scale is a share of mouseSize: 0.5 * 0.92 = 0.46.
    EXPECT_FLOAT_EQ(Cursor().LocalScale().x, 0.5f * 0.92f);
    Play("release\nwait 0.1");
    EXPECT_FLOAT_EQ(Cursor().LocalScale().x, 0.5f);
    Play("key digit1\nwait 0.1\nexpect-hidden goMouse");
}

TEST_F(SmallToolsTest, ShiftKeepsTheHeightControlThePlaceAcrossAndBothFreezeTheCursor) {
    Play("press 300 900\nwait 0.1");
    // Queued as down and not released until the end of the test, so Shift stays held through the
    // moves between.
    Input::QueueKey(Key::Shift, true);
    Play("wait 0.1");
    const Vec2 start = Cursor().Position();
    Play("move 500 700\nwait 0.1");
    // The pointer went from 300, 900 to 500, 700, yet only the move across may show.
    EXPECT_NEAR(Cursor().Position().y, start.y, kSamePlace);
    EXPECT_GT(Cursor().Position().x, start.x);
    Input::QueueKey(Key::Control, true);
    Play("wait 0.1");
    const Vec2 held = Cursor().Position();
    Play("move 200 1200\nwait 0.1");
    EXPECT_LT(Distance(Cursor().Position(), held), kSamePlace);
    Input::QueueKey(Key::Shift, false);
    Input::QueueKey(Key::Control, false);
    Play("move 250 1000\nwait 0.1\nrelease");
    EXPECT_GT(Distance(Cursor().Position(), held), kSamePlace);
}

TEST_F(SmallToolsTest, AClsLetGoIsCountedAndHandedOutAgainEmpty) {
    // The counters belong to the class and not to this test, so later values are compared with
    // those at the start.
    const int made = Cls::call;
    const int letGo = Cls::decall;
    const int pooled = Cls::PoolCount();
    {
        // The handle lives only in this block; leaving it lets the object go.
        ClsHandle first = Cls::From(7);
        EXPECT_EQ(first->Value(), 7);
    }
    EXPECT_EQ(Cls::decall, letGo + 1);
    EXPECT_EQ(Cls::PoolCount(), pooled + 1);
    const ClsHandle again = Cls::Zero();
    EXPECT_TRUE(again->list.empty());
    EXPECT_EQ(Cls::PoolCount(), pooled);
    EXPECT_EQ(Cls::call, made + (pooled > 0 ? 0 : 1));
}

}  // namespace

namespace {

class FlyingCoinsTest : public GameTest {
protected:
    void SetUp() override { Play("start"); }

    static int CoinsInFlight() {
        const Node* canvas = UIManager::Instance()->ParticleCanvas;
        int coins = 0;
        for (int i = 0; i < canvas->ChildCount(); ++i) coins += canvas->Child(i)->ActiveSelf() ? 1 : 0;
        return coins;
    }
};

TEST_F(FlyingCoinsTest, ACoinFliesEveryTwoSecondsToItsTargetUntilTheSenderIsDisabled) {
    Node* sender = Templates::Current().InstantiateText(R"(<Node class="TestCode_Dalen" TargetTrans="TextJewel"/>)",
                                                        UIManager::Instance()->GetNode());
    Play("wait 1.9");
    EXPECT_EQ(CoinsInFlight(), 0);
    Play("wait 0.2");
    EXPECT_EQ(CoinsInFlight(), 1);
    sender->SetActive(false);
    // Six seconds would be time for three more coins, and for the one in flight to end.
    Play("wait 6");
    EXPECT_EQ(CoinsInFlight(), 0);
}

}  // namespace

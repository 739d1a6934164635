/*
 * Checks how the jewel mine fills with time, pays out and shows its state in the popup. The mined
 * count and the time stamp in the user's data are the shared state: opening the mine turns the
 * time since the stamp into jewels, and collecting empties it. The tests move the clock by
 * waiting, by going away or by setting the stamp back, then compare the data, the texts and the
 * sockets.
 */
#include "TableKeys/Training.h"
#include "app/GameTest.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/state/training/TrainingData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/training/mine/JewelMine.h"

namespace {

using namespace TableKeys;

// The mine of a jewel training at level 1: ten slots, a jewel every 2,940 seconds.
class JewelMineTest : public GameTest {
protected:
    static constexpr int kSlots = 10;
    static constexpr int kSecondsPerJewel = 2940;

    // The level is written directly, so the slots and seconds have to be recomputed from it. If
    // either differs from the constants, the fatal assertion keeps the test body from running on
    // wrong numbers.
    void SetUp() override {
        Play("start");
        auto& mine = static_cast<TrainingJewelData&>(*State().GetTrainingData(Training_Jewel_350030009));
        mine.level = 1;
        GameData_TrainingJewelData_Extensions::UpdateEffectJewelValue(mine);
        ASSERT_EQ(mine.mineSlot, kSlots);
        ASSERT_EQ(mine.mineSecond, kSecondsPerJewel);
    }

    void Open() {
        JewelMine::Open();
        Play("wait 0.5");
    }

    // The popup must be open, because the node found is used without a check.
    static std::string TextOf(std::string_view name) {
        return Scene::Current()
            .Root()
            ->Find("UIJewelMinePopup/" + std::string(name))
            ->GetComponent<Text>()
            ->PlainText();
    }

    // The sockets shown, as "#" for a mined jewel and "." for an empty one.
    static std::string Sockets() {
        const Node* grid = Scene::Current().Root()->Find("UIJewelMinePopup/ImageJewels");
        std::string sockets;
        for (int i = 0; i < grid->ChildCount(); ++i) {
            const Node* socket = grid->Child(i);
            // Inactive sockets are left out, so the length of the string is the number of slots
            // shown.
            if (!socket->ActiveSelf()) continue;
            sockets += socket->GetComponent<Image>()->GetSprite()->name == "ui_61" ? '#' : '.';
        }
        return sockets;
    }
};

TEST_F(JewelMineTest, TheFirstOpeningIsFullAndAFreeCollectPaysEachJewelOnce) {
    const int jewels = User().jewel;
    Open();
    Play("expect-text TextCount 10 / 10\n expect-text TextTitle Jewel Mine LV 1\n expect-text TextCoolTime \n");
    // A full mine has nothing to wait for, so no timer runs.
    EXPECT_FALSE(TimerManager::Instance()->IsTimer(Training_Jewel_350030009));
    EXPECT_EQ(Sockets(), "##########");

    Play("tap ButtonReward\n wait 0.1\n expect-visible UIParticleSprite\n expect-hidden UIJewelMinePopup\n wait 3");
    EXPECT_EQ(User().jewel, jewels + kSlots);
    EXPECT_EQ(User().mineJewel, 0);

    // Nothing is left to take: both buttons are dead.
    Open();
    Play(
        "expect-text TextCount 0 / 10\n tap ButtonReward\n tap ButtonRewardAds\n wait 1\n expect-visible "
        "UIJewelMinePopup");
    // The total is still measured from before the first collect: ten jewels paid once, and nothing
    // for the two later taps.
    EXPECT_EQ(User().jewel, jewels + kSlots);
}

TEST_F(JewelMineTest, JewelsAreMinedWhileAwayAndPartProgressCarriesOver) {
    Open();
    Play("tap ButtonReward\n wait 1");
    // Three and a half intervals since the stamp: three jewels, and half an interval to the fourth.
    User().mineJewelDataTime = UtilTime::Now().AddSeconds(-kSecondsPerJewel * 3.5);
    // Opened without the fixture's wait, so that no game time passes before the stamp and the
    // countdown are compared exactly.
    JewelMine::Open();
    EXPECT_EQ(User().mineJewel, 3);
    // The stamp moves on by whole intervals: 10,290 seconds less 3 x 2,940 leaves 1,470, which the
    // countdown shows as 24:30.
    EXPECT_EQ((UtilTime::Now() - User().mineJewelDataTime).TotalSeconds(), kSecondsPerJewel / 2);
    EXPECT_EQ(TextOf("TextCount"), "3 / 10");
    EXPECT_EQ(TextOf("TextCoolTime"), "24:30");
    Play("wait 0.5");
    EXPECT_EQ(Sockets(), "###.......");
    EXPECT_TRUE(TimerManager::Instance()->IsTimer(Training_Jewel_350030009));

    // The open popup mines the next one when its interval ends, and time away counts as well.
    Play("wait " + std::to_string(kSecondsPerJewel / 2 + 1) + "\n expect-text TextCount 4 / 10");
    EXPECT_EQ(Sockets(), "####......");
    // Two intervals away add two jewels to the four.
    Play("away " + std::to_string(kSecondsPerJewel * 2) + "\n wait 0.5\n expect-text TextCount 6 / 10");
    Play("home\n wait 0.5");
    EXPECT_FALSE(TimerManager::Instance()->IsTimer(Training_Jewel_350030009));
}

TEST_F(JewelMineTest, AVideoDoublesTheCollectAndAFailedOneLeavesTheMineAsItWas) {
    Open();
    Play("tap ButtonReward\n wait 1\n away " + std::to_string(kSecondsPerJewel * 4));
    // Read after the first collect, so its ten jewels stay out of the sum below.
    const int jewels = User().jewel;
    Open();
    // The fault is cleared in the same script, so the next tap gets a working video.
    Play("fault video-fails\n tap ButtonRewardAds\n wait 0.5\n expect-visible UIJewelMinePopup\n fault none");
    EXPECT_EQ(User().mineJewel, 4);

    Play("tap ButtonRewardAds\n wait 4\n expect-hidden UIJewelMinePopup\n expect-visible UIParticleSprite\n wait 3");
    // Four intervals away mined four jewels, and the video pays them twice.
    EXPECT_EQ(User().jewel, jewels + 8);
    EXPECT_EQ(User().mineJewel, 0);
}

}  // namespace

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "app/GameTest.h"
#include "core/UtilText.h"
#include "core/time/UtilTime.h"
#include "data/state/UserData.h"
#include "data/state/item/ItemData.h"
#include "data/state/pass/PassData.h"
#include "data/state/shop/ShopPackageData.h"
#include "flow/Journal.h"
#include "flow/LocalizeManager.h"
#include "shop/pass/HeroPassClaims.h"
#include "shop/pass/UIHeroPassPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

using testing::ElementsAre;

namespace {

// Pass levels 10, 20 and 30 hold a grade-4 box on the paid track.
constexpr int kFirstBoxLevel = 10;
constexpr int kSecondBoxLevel = 20;
// The first of February 2027, when a season ends.
constexpr std::int64_t kSeasonEnd = 1801440000;

class HeroPassTest : public GameTest {
protected:
    void SetUp() override { Play("start\n console UserLevel 90\n wait 1"); }

    static int PerLevel() { return DataManager::GetDefineInt(TableKeys::Define_HERO_PASS_EXP); }
    static PassData& Level(int level) { return *User().passDataList.at(static_cast<std::size_t>(level)); }
    static void Reach(int level, bool isOwned) {
        User().pvpTotalScore = level * PerLevel();
        User().HeroPass = isOwned;
    }
    // Every reward up to the level taken, but the paid track of the levels named.
    static void TakeAllBut(int upTo, std::initializer_list<int> paidLeft) {
        for (int level = 0; level <= upTo; ++level) {
            Level(level).freeRewardGet = true;
            Level(level).passRewardGet = std::ranges::find(paidLeft, level) == paidLeft.end();
        }
    }
    void Open() {
        UIHeroPassPopup::Open({});
        Play("wait 0.6");
    }
    static int BoxesTaken() {
        return static_cast<int>(std::ranges::count_if(User().passDataList, [](const auto& level) {
            return level->passRewardType == static_cast<int>(eRewardType::RandomEquip_Grade4) && level->passRewardGet;
        }));
    }
    static int BestGrades() {
        return static_cast<int>(
            std::ranges::count_if(User().itemDataList, [](const auto& item) { return item->gradeLevel >= 4; }));
    }
    static int Coins() { return User().weaponCoin + User().helmetCoin; }
};

}  // namespace

TEST_F(HeroPassTest, GetAllSumsEachTypeAndOpensOneBoxAfterTheRevealHoweverItCloses) {
    Reach(kFirstBoxLevel, true);
    const int jewels = User().jewel;
    Open();
    Play("tap GetAllBtn\n wait 0.6\n expect-visible UIRewardEffectPopup\n expect-hidden UIItemBoxEffectPopup");
    // Levels 0 and 5 give 20 free and 100 paid jewels each, shown as one reward.
    EXPECT_EQ(User().jewel, jewels + 240);
    EXPECT_TRUE(Level(0).passRewardGet && Level(kFirstBoxLevel).freeRewardGet);
    EXPECT_FALSE(Level(kFirstBoxLevel).passRewardGet);
    EXPECT_FALSE(Level(kFirstBoxLevel + 1).freeRewardGet);

    const int grades = BestGrades();
    const int coins = Coins();
    Play("key escape\n wait 0.4\n expect-visible UIItemBoxEffectPopup\n wait 4\n expect-visible UIItemDrawPopup");
    EXPECT_TRUE(Level(kFirstBoxLevel).passRewardGet);
    EXPECT_TRUE(BestGrades() > grades || Coins() > coins);

    // Nothing is left to take.
    Play(
        "wait 2\n tap UIItemDrawPopup/ButtonOk\n wait 4\n tap GetAllBtn\n wait 0.6\n expect-hidden "
        "UIRewardEffectPopup\n "
        "expect-hidden UIItemBoxEffectPopup");
    EXPECT_EQ(User().jewel, jewels + 240);
}

TEST_F(HeroPassTest, WithOnlyABoxDueGetAllOpensItAtOnceAndEachBoxPaysOnce) {
    Reach(kFirstBoxLevel, true);
    TakeAllBut(kFirstBoxLevel, {kFirstBoxLevel});
    Open();
    // The list opens with the level reached second from the top. Its box taken singly, "get all" later opens the one
    // of level 20, not that of level 10 again.
    Play(
        "tap UIHeroPassCard[2]/PassFrame\n wait 4\n expect-visible UIItemDrawPopup\n wait 2\n tap "
        "UIItemDrawPopup/ButtonOk\n wait 4");
    EXPECT_EQ(BoxesTaken(), 1);
    EXPECT_TRUE(Level(kFirstBoxLevel).passRewardGet);

    Reach(kSecondBoxLevel, true);
    TakeAllBut(kSecondBoxLevel, {kSecondBoxLevel});
    Play("tap GetAllBtn\n wait 0.4\n expect-hidden UIRewardEffectPopup\n expect-visible UIItemBoxEffectPopup\n wait 4");
    EXPECT_TRUE(Level(kSecondBoxLevel).passRewardGet);
    EXPECT_EQ(BoxesTaken(), 2);
    Play(
        "wait 2\n tap UIItemDrawPopup/ButtonOk\n wait 4\n tap GetAllBtn\n wait 0.6\n expect-hidden "
        "UIItemBoxEffectPopup");
    EXPECT_EQ(BoxesTaken(), 2);
}

TEST_F(HeroPassTest, WithoutThePassOnlyTheFreeTrackPaysAndGetAllSaysWhy) {
    Reach(1, false);
    const int jewels = User().jewel;
    Open();
    Play("tap GetAllBtn\n wait 0.3\n expect-text UIToastText You need the Hero Pass.\n wait 2");
    Play("tap UIHeroPassCard[1]/FreeFrame\n wait 0.4\n key escape\n wait 0.4");
    Play("tap UIHeroPassCard[1]/FreeFrame\n wait 0.4");
    EXPECT_EQ(User().jewel, jewels + 20);
    // The paid reward offers the pass instead.
    Play(
        "expect-hidden UIRewardEffectPopup\n tap UIHeroPassCard[1]/PassFrame\n wait 0.6\n expect-visible "
        "UIHeroPassPurchasePopup");
    EXPECT_EQ(User().jewel, jewels + 20);
    EXPECT_FALSE(Level(0).passRewardGet);

    // A claim is saved with its mark.
    Play("relaunch\n start\n wait 0.5");
    EXPECT_EQ(User().jewel, jewels + 20);
    EXPECT_TRUE(Level(0).freeRewardGet);
}

TEST_F(HeroPassTest, ThePassIsGrantedOnceOnlyInTheStoresYes) {
    Reach(0, false);
    const int tickets = User().pvpTicket;
    Open();
    Play("tap PassbuyBtn\n wait 0.6\n tap PurchaseBtn\n wait 0.4\n tap StoreSheet/ButtonCancel\n wait 0.4");
    Play("fault purchase-fails\n tap PurchaseBtn\n wait 0.6\n fault none");
    EXPECT_FALSE(User().HeroPass);
    EXPECT_EQ(State().ShopHeroPassPackageData->userPurchaseCount, 0);

    // A pass owned by the time the sheet is answered is not granted again.
    Play("tap PurchaseBtn\n wait 0.4");
    User().HeroPass = true;
    Play("tap StoreSheet/ButtonBuy\n wait 0.6");
    EXPECT_EQ(User().pvpTicket, tickets);
    User().HeroPass = false;

    Play("tap PurchaseBtn\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.6");
    EXPECT_TRUE(User().HeroPass);
    EXPECT_EQ(User().pvpTicket, tickets + DataManager::GetDefineInt(TableKeys::Define_HERO_PASS_TICKET));
    EXPECT_EQ(User().pvpTicketMaxCount, DataManager::GetDefineInt(TableKeys::Define_HERO_PASS_MAX));
    // The back key skips the reveal's end: the offer closes all the same, and cannot be taken again.
    Play("key escape\n wait 0.6\n expect-hidden UIHeroPassPurchasePopup\n expect-hidden GoPassbuy");
    Play(
        "tap UIHeroPassCard[1]/PassFrame\n wait 0.6\n expect-hidden UIHeroPassPurchasePopup\n expect-hidden "
        "StoreSheet");
    EXPECT_EQ(State().ShopHeroPassPackageData->userPurchaseCount, 1);
    EXPECT_THAT(SentNames("Purchase_IAP_HeroPass"), ElementsAre("Purchase_IAP_HeroPass"));

    Play("relaunch\n start\n wait 0.5");
    EXPECT_TRUE(User().HeroPass);
    EXPECT_EQ(User().pvpTicket, tickets + DataManager::GetDefineInt(TableKeys::Define_HERO_PASS_TICKET));
}

TEST_F(HeroPassTest, ARelaunchDuringThePurchaseRevealKeepsThePass) {
    Reach(0, false);
    Open();
    Play(
        "tap PassbuyBtn\n wait 0.6\n tap PurchaseBtn\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.2\n kill\n start\n "
        "wait 0.5");
    EXPECT_TRUE(User().HeroPass);
    EXPECT_EQ(State().ShopHeroPassPackageData->userPurchaseCount, 1);
}

// Both countdowns of the season read the game clock: an hour away, each shows the time left at the first frame back,
// where counting frame time they kept the hour that the absence took.
TEST_F(HeroPassTest, TheSeasonsCountdownsShowTheTimeLeftAtTheFirstFrameBack) {
    const auto timeLeft = [] { return Util::GetTimeThirdText(HeroPassClaims::SecondsToSeasonEnd(UtilTime::Now())); };
    Reach(0, false);
    Open();
    Play("tap PassbuyBtn\n wait 0.6\n away 3600");
    Play("expect-text UIHeroPassPopup/TimeTxt " + timeLeft());
    Play("expect-text UIHeroPassPurchasePopup/TimeTxt " + LocalizeManager::Localize(TableKeys::Localize_Colosseum17) +
         " : " + timeLeft());
}

class HeroPassSeasonEndTest : public HeroPassTest {
protected:
    void SetUp() override {
        options.startUnixSeconds = kSeasonEnd - 900;
        HeroPassTest::SetUp();
    }
};

TEST_F(HeroPassSeasonEndTest, ThePassIsNotOfferedInTheSeasonsLastTenMinutes) {
    Reach(0, false);
    Open();
    Play("tap PassbuyBtn\n wait 0.6\n expect-hidden UIHeroPassPurchasePopup/Disable\n wait 320");
    Play("expect-visible UIHeroPassPurchasePopup/Disable\n expect-hidden StoreSheet");
    EXPECT_FALSE(User().HeroPass);
}

TEST_F(HeroPassTest, AnOwnedFlagOnThePaidTrackKeepsItsWholeLevelForSingleClaims) {
    Reach(3, true);
    Level(2).passRewardType = static_cast<int>(eRewardType::BonusPvPTicketMax);
    Open();
    Play("tap GetAllBtn\n wait 0.6\n key escape\n wait 0.6");
    EXPECT_TRUE(Level(1).freeRewardGet && Level(3).passRewardGet);
    EXPECT_FALSE(Level(2).freeRewardGet || Level(2).passRewardGet);
    // Claimed alone, it is paid as a gear of that number; the free reward beside it stays.
    Play("tap UIHeroPassCard[1]/PassFrame\n wait 0.6");
    EXPECT_TRUE(Level(2).passRewardGet);
    EXPECT_FALSE(Level(2).freeRewardGet);
}

TEST_F(HeroPassTest, TheLevelShownIsTheNextAndTheBarFillsWithinIt) {
    const int top = DataManager::GetDefineInt(TableKeys::Define_HERO_PASS_LV_MAX);
    const std::tuple<int, std::string, std::string> cases[] = {
        {0, "1", "0/60"},
        {PerLevel() * 4, "5", "0/60"},
        {PerLevel() * 4 + 15, "5", "15/60"},
        {PerLevel() * (top + 2), std::to_string(top + 1), "60/60"}};
    for (const auto& [trophies, level, progress] : cases) {
        User().pvpTotalScore = trophies;
        Open();
        Play("expect-text PassCrown/LvTxt " + level + "\n expect-text FiiTxt " + progress);
    }
    Play("expect-hidden GoNextFrame");
}

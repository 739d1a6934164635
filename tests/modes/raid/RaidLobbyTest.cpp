// The raid lobby's dice bonus: its number and the fire that it earns.
#include "app/GameTest.h"
#include "core/bus/EventManager.h"
#include "data/state/UserData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "modes/raid/lobby/UIRaidPopup.h"
#include "modes/raid/tickets/UIRaidTicketPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

class RaidLobbyTest : public GameTest {};

TEST_F(RaidLobbyTest, TheDiceBonusLightsASmallFireFromThreeAndABlazeFromFive) {
    Play("start\n console Stage 180\n console Stage 1\n wait 1");
    User().diceNumber = 5;
    RaidLobby::Open();
    Play("wait 1\n expect-text diceTxt 5\n expect-visible UIEffectDiceFire2");

    // Each roll tells the lobby, which lights the fire anew.
    for (const auto& [dice, small, big] : {std::tuple{3, true, false}, {2, false, false}, {6, false, true}}) {
        User().diceNumber = dice;
        EventManager::Instance()->OnEvent(eMessage::OnRaidDice);
        Play("wait 0.2\n expect-text diceTxt " + std::to_string(dice));
        Play(std::string(small ? "expect-visible" : "expect-hidden") + " UIEffectDiceFire1");
        Play(std::string(big ? "expect-visible" : "expect-hidden") + " UIEffectDiceFire2");
    }
}

}  // namespace

namespace {

// A raid lost twice and then won asks for its package: it pops up once by itself, and its notice stays in the lobby
// to open it again until it is taken.
TEST_F(RaidLobbyTest, ARaidPackagePopsUpOnceAndItsNoticeOpensItUntilTaken) {
    Play("start\n console Stage 180\n console Stage 1\n wait 1");
    const auto& raid = *User().raidDataList.front();
    for (const bool won : {false, false, true}) GameData_Raid_Extensions::AddResult(*User().raidDataList.front(), won);
    const auto package = State().GetRaidPackageData();
    ASSERT_TRUE(package);
    ASSERT_EQ(DataManager::GetTableShopData(package->Key)->index, raid.num);

    RaidLobby::Open();
    // The card in the popup keeps the countdown it shares with the notices, which return once the popup closes.
    Play("wait 1.5\n expect-visible UIRaidPackagePopup");
    EXPECT_THAT(Play("tree timeLeftText"), testing::HasSubstr("\"23:59:"));
    Play("key escape\n wait 1\n expect-visible RaidPackageNotice/packageNotice");
    EXPECT_TRUE(package->isShowing);
    Play("home\n wait 0.5");
    RaidLobby::Open();
    Play("wait 1.5\n expect-hidden UIRaidPackagePopup");

    const int tickets = User().raidTicket;
    Play("tap packageNotice\n wait 1.2");
    EXPECT_THAT(Play("tree timeLeftText"), testing::HasSubstr("\"23:59:"));
    Play("tap purchaseButton\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.4");
    EXPECT_EQ(package->userPurchaseCount, 1);
    EXPECT_GT(User().raidTicket, tickets);
    Play("key escape\n wait 1\n expect-hidden UIRaidPackagePopup\n expect-hidden packageNotice");
}

}  // namespace

namespace {

// The key bundle is priced in money: a refused sheet changes nothing, and a yes raises the cap once, saved with the
// payment, and takes the bundle off the offer.
TEST_F(RaidLobbyTest, TheKeyBundleIsBoughtThroughTheStoreOnceAndKeptOverARelaunch) {
    Play("start\n console Stage 180\n console Stage 1\n wait 1");
    ASSERT_TRUE(State().ShopRaidTicketPackageData());
    const int tickets = User().raidTicket, cap = User().raidTicketMaxCount;
    UIPopupManager::Instance()->AddPopup<UIRaidTicketPopup>()->OnBuild();
    Play("wait 0.6\n tap ButtonKeyBundle\n wait 0.4\n tap StoreSheet/ButtonCancel\n wait 0.4");
    EXPECT_EQ(State().ShopRaidTicketPackageData()->userPurchaseCount, 0);
    EXPECT_EQ(User().raidTicket, tickets);
    EXPECT_EQ(User().raidTicketMaxCount, cap);

    Play("tap ButtonKeyBundle\n wait 0.4\n tap StoreSheet/ButtonBuy\n wait 0.2\n kill\n start\n wait 0.5");
    EXPECT_EQ(State().ShopRaidTicketPackageData()->userPurchaseCount, 1);
    EXPECT_GT(User().raidTicketMaxCount, cap);
    EXPECT_GT(User().raidTicket, tickets);
}

}  // namespace

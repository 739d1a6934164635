/*
 * Requests a jewel pack and counts how often the grant callback runs: once after Buy, and not at
 * all after Cancel, the back key or a failing purchase. StoreManager holds one request at a time
 * while the sheet is open.
 */
#include "app/GameTest.h"
#include "data/tables/records/ShopTables.h"
#include "flow/services/store/StoreManager.h"

namespace {

// A pack of 300 jewels.
constexpr std::string_view kJewelPack = "401010002";

class StoreTest : public GameTest {
protected:
    void Request() {
        StoreManager::Purchase(*DataManager::GetTableShopData(kJewelPack), [this] { ++grants; });
    }

    int grants = 0;
};

TEST_F(StoreTest, BuyGrantsOnceAndSaysNothingIsCharged) {
    Play("start");
    Request();
    Play("wait 0.5\n expect-text StoreSheet \"No money is charged in this build\"");
    // The escape is a no-break space, which the sheet's text has to match.
    Play("expect-text StoreSheet \"Jewels x\u00A0300\"");
    Request();  // Refused: the first still waits.
    EXPECT_TRUE(StoreManager::IsWaiting());
    Play("tap StoreSheet/ButtonBuy\n wait 0.5\n expect-hidden StoreSheet");
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(StoreManager::IsWaiting());
}

TEST_F(StoreTest, CancelTheBackKeyAndAFailureGrantNothing) {
    Play("start");
    Request();
    Play("wait 0.5\n tap StoreSheet/ButtonCancel\n wait 0.5\n expect-hidden StoreSheet");
    Request();
    // The back key must close the sheet alone; the alert popup must not open from the same key
    // press.
    Play("wait 0.5\n key escape\n wait 0.5\n expect-hidden StoreSheet\n expect-hidden UIAlertPopup");
    Play("fault purchase-fails");
    Request();
    Play("wait 0.5\n expect-hidden StoreSheet");
    EXPECT_EQ(grants, 0);
    EXPECT_FALSE(StoreManager::IsWaiting());
}

}  // namespace

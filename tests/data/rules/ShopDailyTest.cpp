/*
 * Checks the shop's daily offers: which rows fill the slots, at what weight and price, and when an
 * offer is renewed. A test writes its tables and constants first, calls Start, and then reads the
 * offers through Deals, Gears and Relics. Each of those calls refreshes the player's list before
 * returning it, so a read after Pass or after a change to the player is what brings the renewal
 * about. Draws by weight are judged over a thousand fresh deals from DrawMany.
 */
#include "FactoryFixture.h"
#include "data/state/booster/GearData.h"
#include "data/state/shop/ShopDailyData.h"

namespace {

using testing::ElementsAre;

class ShopDailyTest : public FactoryFixture {
protected:
    // The header is fixed here, so a row must give all nine columns in this order, with nothing
    // between the bars for a column left empty.
    void Offers(const std::string& rows) {
        Rows("ShopDaily",
             "Key|shopItemType|numberList|appearProbability|rewardType|price|priceType|pieceValue|"
             "discountProbabiltyList\n" +
                 rows);
    }

    static auto& Deals() { return ShopDailyDataExtensions::ReflashDataList(User().shopDailyList); }
    static auto& Gears() { return ShopDailyGearExtensions::ReflashDailyGear(User().dailyGearList); }
    static auto& Relics() { return ShopDailyRelicExtensions::ReflashDailyRelic(User().dailyRelicData); }

    static std::vector<std::string> Keys(const auto& offers) {
        std::vector<std::string> keys;
        for (const auto& offer : offers) keys.push_back(offer->Key);
        return keys;
    }

    // The first deal of many fresh draws.
    static RecordList<ShopDailyData> DrawMany() {
        RecordList<ShopDailyData> drawn, offers;
        for (int i = 0; i < 1000; ++i) {
            ShopDailyDataExtensions::ReflashAll(offers);
            drawn.push_back(offers.at(0));
        }
        return drawn;
    }
};

TEST_F(ShopDailyTest, WhatWasBoughtStaysBoughtUntilTheNextDayEvenOnTheFirst) {
    Offers(
        "coins|9|1|1|6|10|2||\n"
        "runes|20|1|1|23|0|0||");
    Rows("Gear",
         "Key|gearRate|gearDisplayChance\n"
         "brass|2|1");
    Start();
    const auto bought = [] {
        return std::tuple(Deals()[0]->isPurchase, Gears()[0]->isPurchase, Relics()[0]->isPurchase);
    };
    Deals()[0]->isPurchase = Gears()[0]->isPurchase = Relics()[0]->isPurchase = true;
    EXPECT_EQ(bought(), std::tuple(true, true, true));
    // The clock goes back a day and then forward a day and 15 hours less a second, a net move that
    // ends in the last second of the starting day. The purchases must outlast both moves, and one
    // second more begins the next day.
    Restart(-kDay);
    EXPECT_EQ(bought(), std::tuple(true, true, true));
    Pass(kDay + 15 * kHour - 1);
    EXPECT_EQ(bought(), std::tuple(true, true, true));
    Pass(1);
    EXPECT_EQ(bought(), std::tuple(false, false, false));
}

TEST_F(ShopDailyTest, SlotsTakeEachRowOnceAndOnlyWhatThePlayerCanUse) {
    Offers(
        "last|9|6|1|6|0|0||\n"
        "any|9|1,2|1|6|0|0||\n"
        "item|9|3|1|102|0|0||\n"
        "stone|9|4|1|11|0|0|0,1|");
    Start();
    // The row "any" names slots 1 and 2 but fills only one of them, and "last" comes after it
    // because of its slot 6, although its row is written first. The other two rows wait until the
    // player has an item and has discovered stones.
    EXPECT_THAT(Keys(Deals()), ElementsAre("any", "last"));
    Buy("sword");
    User().discoveryMergeItemStep = 2;
    Pass(kDay);
    EXPECT_THAT(Keys(Deals()), ElementsAre("any", "item", "stone", "last"));
}

TEST_F(ShopDailyTest, RowsAndDiscountsAreDrawnByWeight) {
    Offers(
        "first|9|1|2|6|25|2||0.5,0,0.25\n"
        "second|9|1|2|6|25|2||0.5,0,0.25");
    Start();
    // Equal weights would give about 500 each. With one of the last row's 2 units counted for the
    // first, the shares are 3 and 1 of 4, hence 750.
    const auto drawn = DrawMany();
    // The first row takes one unit of weight from the last.
    EXPECT_NEAR(std::ranges::count(Keys(drawn), "first"), 750, 50);
    std::map<int, int> prices;
    for (const auto& offer : drawn) ++prices[ShopDailyDataExtensions::GetDiscountPrice(*offer)];
    // A fifth off 25 is 20, expected as often as the 0.25 in the list says. The margin of 50 is
    // more than three standard deviations of such a count, so chance alone seldom fails the test.
    EXPECT_NEAR(prices[20], 250, 50);
    // The two counts must make up all the draws, which rules out a third price, such as one from
    // the list's zero entry.
    EXPECT_EQ(prices[20] + prices[25], 1000);

    // Half of 25 is 12.5, which lies between 12 and 13 and goes to the even 12.
    drawn[0]->discountRate = 0.5f;
    EXPECT_EQ(ShopDailyDataExtensions::GetDiscountPrice(*drawn[0]), 12) << "a half goes to the even neighbour";
}

TEST_F(ShopDailyTest, StonesLieBelowTheBestDiscoveredAndCostByStep) {
    Offers("stone|9|1|1|11|10|2|1,3|");
    Rows("Merge",
         "Key|step\n"
         "s1|1\n"
         "s2|2\n"
         "s3|3\n"
         "s4|4\n"
         "s5|5");
    Start();
    const auto prices = [](int discovered) {
        User().discoveryMergeItemStep = discovered;
        std::map<std::string, int> byStone;
        // A stone drawn again overwrites its own entry, so the map ends with one price for each
        // stone seen, sorted by key.
        for (const auto& offer : DrawMany()) byStone[offer->stoneKey] = ShopDailyDataExtensions::GetPrice(*offer);
        return byStone;
    };
    // The range 1,3 leaves out its upper end: 5 less 1 or 2 gives steps 4 and 3. The price is 10
    // times one more than the step, so 40 and 50.
    EXPECT_THAT(prices(5), ElementsAre(std::pair("s3", 40), std::pair("s4", 50)));
    // Counting down from 2 would reach step 1 or 0, but the offer stays at s2, for 10 times 3.
    EXPECT_THAT(prices(2), ElementsAre(std::pair("s2", 30)));
}

TEST_F(ShopDailyTest, ADealForAnItemThePlayerHasOutgrownIsReplacedUnlessBought) {
    Offers(
        "item|9|1|1|103|10|2||\n"
        "coins|9|2|1|6|10|2||");
    Start();
    Buy("sword");
    // Both deals are kept from the first read, so that later reads can be compared with them.
    const auto offer = Deals()[0];
    const auto other = Deals()[1];
    EXPECT_EQ(offer->ItemData()->gradeLevel, 3);
    ItemData& owned = *Item(offer->itemKey);
    owned.isLock = false;
    owned.gradeLevel = 2;
    EXPECT_EQ(Deals()[0], offer);

    // The grade and the purchase mark are both set before the next read, because that read would
    // already replace an unbought deal.
    owned.gradeLevel = 3;
    offer->isPurchase = true;
    EXPECT_EQ(Deals()[0], offer);
    offer->isPurchase = false;
    EXPECT_NE(Deals()[0]->itemKey, owned.Key);
    EXPECT_EQ(Deals()[1], other);
}

TEST_F(ShopDailyTest, ThreeDifferentGearsAreOfferedCheapestFirst) {
    Rows("Gear",
         "Key|gearRate|gearMinite|gearPrice|gearDisplayChance\n"
         "dear|5|10|90|1000\n"
         "hidden|9|10|1|0\n"
         "cheap|2|30|10|1\n"
         "fair|3|10|50|1");
    Start();
    // The weight of 1000 would bring "dear" up again and again if repeats were allowed, and
    // "hidden", the cheapest of all, stays out because its chance is 0.
    EXPECT_THAT(Keys(Gears()), ElementsAre("cheap", "fair", "dear"));
    EXPECT_EQ(Gears()[0]->GearData()->duration, 30 * kMinute);
}

TEST_F(ShopDailyTest, RandomRelicsComeFromOpenBossesAndAFreeOfferRaisesAMark) {
    Offers(
        "random|20|1|0|24|10|7||\n"
        "gift|20|2|0|23|0|0||");
    Rows("BossChallenge",
         "Key|unlcokStage|relicKey\n"
         "ogre|10|might\n"
         "troll|11|duel");
    Define("BOSSCHALLENGE_UNLOCKSTAGE", 10);
    Start();
    User().stageData.bestStage = 10;
    // The best stage must lie above a boss's stage, not just reach it: at 10 even the ogre is
    // closed, so the random row has no relic to give and is left out.
    EXPECT_THAT(Keys(Relics()), ElementsAre("gift"));
    EXPECT_EQ(Game().GetRelicNoticeIconMark(), eNoticeIconMarkType::None);

    User().stageData.bestStage = 11;
    // At stage 11 the troll is still closed, so ten daily draws must all give the ogre's relic.
    for (int day = 0; day < 10; ++day) {
        Pass(kDay);
        EXPECT_EQ(Relics()[0]->itemKey, "might");
    }
    EXPECT_EQ(Game().GetRelicNoticeIconMark(), eNoticeIconMarkType::Notice);
    // Index 1 is the free gift. Once it is taken the mark goes out, although the priced relic is
    // still unbought.
    Relics()[1]->isPurchase = true;
    EXPECT_EQ(Game().GetRelicShopNoticeIconMark(), eNoticeIconMarkType::None);
}

}  // namespace

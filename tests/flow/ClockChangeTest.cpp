// The device's clock set forward and back between launches, across midnight and the end of a month, which ends the
// hero pass's season, with each of the day's allowances on screen: what renews renews once, and a clock set back takes
// nothing back and gives nothing again.
#include <functional>

#include "app/GameTest.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "data/state/pass/PassData.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/state/shop/ShopPackageData.h"
#include "modes/colosseum/rules/ColosseumLeague.h"

namespace {

// 23:55 UTC on the last day of January 2026, the colosseum's first season: midnight, the new month and the pass's
// second season are five minutes away.
constexpr std::int64_t kBeforeMidnight = 1'769'903'700;
constexpr int kOverMidnight = 600;
constexpr int kDay = 24 * 60 * 60;

// What a group looks like in the save, as text, so that any change shows.
using Look = std::vector<std::string>;

struct Group {
    const char* name;
    // Lines after each launch that put the group on screen.
    const char* show;
    // Uses up what the group gives in a day.
    std::function<void()> spend;
    std::function<Look()> look;
    // Whether the next day renews it again; the pass renews with the month.
    bool isDaily = true;
    // The mine fills with the hours, not at midnight.
    bool renewsAtMidnight = true;
};

UserData& User() {
    return DataManager::UserData();
}

std::string Text(bool value) {
    return value ? "true" : "false";
}

const Group kGroups[] = {
    {"tickets", "tap TabWorldMap\n wait 1\n tap ButtonRaid\n until UIRaidPopup 3\n wait 1",
     [] {
         User().raidTicket = User().pvpTicket = 0;
         User().bossChallengeList.front()->enterCount = 1;
     },
     [] {
         return Look{std::to_string(User().raidTicket), std::to_string(User().pvpTicket),
                     std::to_string(User().bossChallengeList.front()->enterCount)};
     }},
    {"deals", "tap TabShop\n wait 1",
     [] {
         for (const auto& deal : User().shopDailyList) deal->isPurchase = true;
     },
     [] {
         Look look{std::to_string(User().shopDailyTime.Days())};
         for (const auto& deal : User().shopDailyList) look.push_back(deal->itemKey + Text(deal->isPurchase));
         return look;
     }},
    {"mine", "tap TabWorldMap\n wait 1\n tap ButtonJewelMine\n until UIJewelMinePopup 3\n wait 1",
     [] { User().mineJewel = 0; }, [] { return Look{std::to_string(User().mineJewel)}; }, true, false},
    {"pass", "",
     [] {
         User().HeroPass = true;
         User().passDataList.front()->freeRewardGet = true;
     },
     [] {
         return Look{std::to_string(User().PassSeason), Text(User().HeroPass),
                     Text(User().passDataList.front()->freeRewardGet)};
     },
     false},
    {"league offer", "",
     [] {
         User().pvpLoses = 2;
         ColosseumLeague::MakeOffer(User());
     },
     [] {
         return Look{Text(User().todayLeaguePack), std::to_string(User().HeroLeaguePackageList.size())};
     }},
};

class ClockChangeTest : public GameTest, public testing::WithParamInterface<Group> {
protected:
    void SetUp() override {
        options.startUnixSeconds = kBeforeMidnight;
        Play(
            "start\n console UserLevel 12\n console Stage 180\n console Stage 1\n until UIUserLevelUpPopup\n"
            " console UnlockFactoryLineAll 5\n console TrainingLevel 9 1\n relaunch\n start\n home");
        // The unlocks that the world map announces on a first visit.
        Play("tap TabWorldMap\n wait 1\n home\n tap TabWorldMap\n wait 1\n home");
        Show();
    }

    // Sets the device's clock and launches the game again, the group on screen.
    void LaunchAt(int seconds) {
        Play("clock " + std::to_string(seconds) + "\n relaunch\n start\n home");
        Show();
    }

    void Show() {
        if (*GetParam().show) Play(GetParam().show);
        Play("wait 1\n home");
    }
};

TEST_P(ClockChangeTest, RenewsOnceAndTakesNothingBack) {
    const Group& group = GetParam();
    group.spend();
    const Look spent = group.look();

    LaunchAt(kOverMidnight);
    if (group.renewsAtMidnight) {
        EXPECT_NE(group.look(), spent) << "midnight renews";
    }
    group.spend();
    const Look spentAgain = group.look();

    LaunchAt(-2 * kOverMidnight);
    EXPECT_EQ(group.look(), spentAgain) << "a clock set back before midnight";
    LaunchAt(2 * kOverMidnight);
    EXPECT_EQ(group.look(), spentAgain) << "the same midnight a second time";

    LaunchAt(kDay);
    if (group.isDaily) {
        EXPECT_NE(group.look(), spentAgain) << "the next midnight renews";
    } else {
        EXPECT_EQ(group.look(), spentAgain) << "a midnight within the season";
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, ClockChangeTest, testing::ValuesIn(kGroups), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
});

}  // namespace

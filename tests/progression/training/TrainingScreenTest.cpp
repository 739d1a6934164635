/*
 * Checks the training screen and the vacation features around it: medal rewards, the price of time
 * travel, upgrades and the vacation package. Most tests first write levels, currencies and
 * purchase flags into the shared user and shop state, then call the rule directly or play taps on
 * the screen. Values derived from a level are refreshed by hand after such a write, since setting
 * the field alone does not recompute them.
 */
#include "app/GameTest.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/training/TrainingData.h"
#include "modes/vacation/TimeTravel.h"
#include "modes/vacation/UIVacationPackagePopup.h"
#include "progression/training/VacationMedals.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

#include <limits>

namespace {

using GameData_TrainingData_Extensions::GetPrice;
// The largest value a medal count can hold, where rewards must stop.
constexpr auto kMostMedals = std::numeric_limits<std::uint64_t>::max();

class TrainingScreenTest : public GameTest {
protected:
    void SetUp() override {
        Play("start");
        User().level = 26;
    }

    void OpenTraining() {
        UIManager::Instance()->State->OnChangeState(eGameState::Training);
        Play("wait 1");
    }

    // The purchase is recorded both in the shop's data and in a flag of the user, and the two are
    // set together to keep them in step.
    static void TakeVacationPackage() {
        State().ShopVacationPackageData->userPurchaseCount = 1;
        User().VacationPackage = true;
    }
};

TEST_F(TrainingScreenTest, VacationMedalsFollowTheStageAndTheVacationPackage) {
    // 10 + 0.6 x (0.1 s)^2 x 2^(s / 100) + 2 x floor(s / 10), cut to a whole medal.
    EXPECT_EQ(VacationMedals::Compute(120).rewardMedal, 206u);
    // The power of two grows with whole hundreds of stages: 10 + 0.6 x 12.5^2 x 2 + 2 x 12 =
    // 221.5, cut to 221.
    EXPECT_EQ(VacationMedals::Compute(125).rewardMedal, 221u);
    EXPECT_EQ(VacationMedals::Compute(125).bonusMedal, 0u) << "no medal training yet";
    // The video adds a tenth: 221 x 1.1 = 243.1, cut to 243.
    EXPECT_EQ(VacationMedals::Compute(125).Video(), 243u);

    TakeVacationPackage();
    // The package doubles the medals already cut, 2 x 221. Doubling 221.5 first would give 443.
    EXPECT_EQ(VacationMedals::Compute(125).rewardMedal, 442u);
}

TEST_F(TrainingScreenTest, DeepStagesPayTheMostMedalsThereAreInsteadOfWrapping) {
    User().trainingDataMedal->level = 500;
    GameData_TrainingData_Extensions::UpdateEffectValue(*User().trainingDataMedal);
    TakeVacationPackage();
    // Stage 4700 is just past the limit even before the package: 0.6 x 470^2 x 2^47 is about
    // 1.87e19, against a maximum of 1.84e19. At stage 100000 the product, about 6.4e308, is beyond
    // a double as well.
    for (const int stage : {4700, 6000, 100000}) {
        const VacationMedals::Reward reward = VacationMedals::Compute(stage);
        EXPECT_EQ(reward.rewardMedal, kMostMedals) << stage;
        // Adding a bonus to a reward already at the maximum must not wrap round to a small number.
        EXPECT_EQ(reward.Total(), kMostMedals) << stage;
        EXPECT_EQ(reward.Video(), kMostMedals) << stage;
        EXPECT_EQ(reward.Travel(), kMostMedals) << stage;
    }
}

TEST_F(TrainingScreenTest, TimeTravelCostsMoreEachTimeAndThePackagesTravelsAreFree) {
    struct Case {
        bool package;
        int travels, freeUsed, price;
        bool left;
    };
    // A paid travel costs 200 more than the one before, and the free one does not count towards
    // that: with the package, two travels of which one was free make the next cost 400. Two
    // travels are allowed without the package and three with it.
    for (const Case& c : {Case{false, 0, 0, 200, true}, Case{false, 1, 0, 400, true}, Case{false, 2, 0, 600, false},
                          Case{true, 0, 0, 0, true}, Case{true, 1, 1, 200, true}, Case{true, 2, 1, 400, true},
                          Case{true, 3, 1, 600, false}}) {
        // Each case sets all four inputs, because the state carries over from the case before.
        State().ShopVacationPackageData->userPurchaseCount = c.package ? 1 : 0;
        User().VacationPackage = c.package;
        User().vacationTravelCount = c.travels;
        User().VacaationPackageFreeCount = c.freeUsed;
        EXPECT_EQ(TimeTravel::Price(), c.price) << c.package << " " << c.travels;
        EXPECT_EQ(TimeTravel::IsLeft(), c.left) << c.package << " " << c.travels;
    }
}

TEST_F(TrainingScreenTest, PayingForATravelTakesThePriceOrAFreeTravelAndNothingWhenShort) {
    User().jewel = 300;
    ASSERT_TRUE(TimeTravel::Pay());
    EXPECT_EQ(User().jewel, 100);
    EXPECT_EQ(User().vacationTravelCount, 1);
    // The first travel took 200 of the 300 jewels, so the second is refused and must leave both
    // jewels and count alone.
    EXPECT_FALSE(TimeTravel::Pay()) << "400 jewels are due";
    EXPECT_EQ(User().jewel, 100);
    EXPECT_EQ(User().vacationTravelCount, 1);

    TakeVacationPackage();
    User().vacationTravelCount = 0;
    ASSERT_TRUE(TimeTravel::Pay());
    EXPECT_EQ(User().jewel, 100);
    EXPECT_EQ(User().VacaationPackageFreeCount, 1);
}

TEST_F(TrainingScreenTest, HoldingUpgradeStopsAtTheMaximumWithoutPayingForOneMore) {
    TrainingData& speed = *User().trainingDataProductSpeed;
    speed.isLock = false;
    speed.isUnpack = true;
    speed.level = 6;
    // The sum of the prices at levels 6 and 7, taken before the upgrades change the level. The
    // lambda raises the level on a copy, so the live training stays at 6.
    const std::uint64_t due = GetPrice(speed) + [&] {
        TrainingData next = speed;
        next.level = 7;
        return GetPrice(next);
    }();
    // Far more than is due, so that the maximum level and not a lack of medals ends the upgrades.
    User().medal = 10'000'000;
    OpenTraining();

    Play("tap UITrainingCard[5]/ButtonBGFrame\n wait 0.5\n hold UITrainingUpgradePopup/ButtonUpgrade 4\n wait 0.2");
    EXPECT_EQ(speed.level, 8);
    EXPECT_EQ(User().medal, 10'000'000 - due);
    Play("expect-visible UITrainingUpgradePopup/GoButtonMax\n expect-hidden UITrainingUpgradePopup/ButtonUpgrade");
}

TEST_F(TrainingScreenTest, ATrainingReachedByTheArrowsUnlocksWhatItGates) {
    TrainingData& attack = *User().trainingDataAtk;
    attack.level = 4;
    // Brings the locks in line with level 4 before the screen opens, so the unlock checked below
    // comes from the upgrade.
    GameData_TrainingData_Extensions::UpdateUnLock(attack);
    User().trainingDataHp->level = 1;
    User().medal = 1000;
    OpenTraining();

    // From the health training the arrow leads round to attack, whose fifth level opens the gold training.
    Play("tap UITrainingCard[2]/ButtonBGFrame\n wait 0.5\n tap UITrainingUpgradePopup/RTArrowRight\n wait 0.1");
    Play("tap UITrainingUpgradePopup/ButtonUpgrade\n wait 0.2");
    EXPECT_EQ(attack.level, 5);
    // The upgrade must go to the training the arrow led to, not to the one whose card was tapped.
    EXPECT_EQ(User().trainingDataHp->level, 1);
    EXPECT_FALSE(User().trainingDataGold->isLock);
}

TEST_F(TrainingScreenTest, TheVacationPackageGrantsOnceHoweverItsRevealEnds) {
    const int jewels = User().jewel;
    auto* popup = UIPopupManager::Instance()->SetPopup<UIVacationPackagePopup>();
    popup->SetData(State().ShopVacationPackageData);
    popup->OnBuild();
    Play("wait 0.5");
    popup->OnPurchaseItem();
    // The second call comes before the reveal has ended and must grant nothing: 500 jewels, not
    // 1,000, and one purchase.
    popup->OnPurchaseItem();
    EXPECT_EQ(User().jewel, jewels + 500);
    EXPECT_TRUE(User().VacationPackage);
    EXPECT_EQ(State().ShopVacationPackageData->userPurchaseCount, 1);

    Play("wait 1\n key escape\n wait 0.5");
    EXPECT_FALSE(UIPopupManager::Instance()->IsPopup<UIVacationPackagePopup>()) << "the offer closes with its reveal";
}

}  // namespace

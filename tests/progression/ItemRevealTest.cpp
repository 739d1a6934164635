/*
 * Checks what the player gets from item upgrades and draws against what the popups show. The game
 * tests start a real game, open a popup through the popup manager or show a card directly, and
 * then compare the saved state with the texts on screen. The upgrade and draw popups are set up by
 * chained calls that must end in OnBuild. The split into shares and the order of costumes are
 * checked on their return values alone.
 */
#include "app/GameTest.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"
#include "engine/scene/Templates.h"
#include "factory/management/UIFactoryLinePopupItemSkinState.h"
#include "progression/items/reveals/Shares.h"
#include "progression/items/reveals/UIItemDrawCardElem.h"
#include "progression/items/reveals/UIItemDrawPopup.h"
#include "progression/items/reveals/UIItemUpgradeEffectPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

using testing::ElementsAre;

namespace {
class ItemRevealTest : public GameTest {
protected:
    // The item is the game's own record, not a copy, so the tests see every change a popup makes
    // to it.
    void SetUp() override {
        Play("start");
        item = State().ItemDataList().front();
        item->isLock = false;
    }

    // A separate record, so that setting the grade of a drawn copy leaves the owned item as it
    // was.
    std::shared_ptr<ItemData> CopyAtGrade(int grade) const {
        auto copy = std::make_shared<ItemData>(*item);
        ItemDataExtensions::SetGrade(*copy, grade);
        return copy;
    }

    void Upgrade(std::int64_t power) {
        // The popup is handed only the item; the power goes through the state and so must be set
        // before OnBuild.
        State().CurrentMergeUpgradePower = power;
        UIPopupManager::Instance()->SetPopup<UIItemUpgradeEffectPopup>()->SetData(item)->OnBuild();
    }

    std::shared_ptr<ItemData> item;
};
}  // namespace

TEST(Shares, AddUpToTheAmountWithTheRemainderLast) {
    // A share is the amount divided by the count, rounded down but at least 1: 14 / 4 gives 3,
    // four times 3 is 12, and the 2 left over become a fifth share. The list can therefore be
    // longer or shorter than the count.
    EXPECT_THAT(SplitIntoShares(14, 4), ElementsAre(3, 3, 3, 3, 2));
    EXPECT_THAT(SplitIntoShares(3, 10), ElementsAre(1, 1, 1));
    EXPECT_THAT(SplitIntoShares(0, 10), ElementsAre());
}

TEST_F(ItemRevealTest, AnUpgradeIsAppliedOnceBeforeItsShowAndTheCardCatchesUp) {
    Upgrade(125);
    // Taken by value as soon as the popup is built: the level has already risen here, while the
    // card still reads Level 1.
    const ItemData applied = *item;
    EXPECT_GT(applied.level, 1);
    Play("wait 0.1\n expect-text ItemCard/TextLevel \"Level 1\"\n key escape\n until touchHint 15");
    // The card shows the stored level plus one, so a stored 4 reads "Level 5". The early escape
    // must not close the popup before this point.
    Play(fmt::format("expect-text ItemCard/TextLevel \"Level {}\"", applied.level + 1));
    Play("tap 540 1500\n wait 2.5\n expect-hidden UIItemUpgradeEffectPopup");
    // The same level and exp as before the show: playing it to the end grants nothing a second
    // time.
    EXPECT_EQ(std::pair(item->level, item->exp), std::pair(applied.level, applied.exp));

    // With no power to add, the show must still reach its touch hint, or the player could not
    // leave it.
    Upgrade(0);
    Play("until touchHint 5");
}

TEST_F(ItemRevealTest, ADuplicateMeltsIntoCoinsAndABetterCopyGoesIntoTheWallet) {
    int completions = 0;
    const auto draw = [&](int grade) {
        UIPopupManager::Instance()
            ->SetPopup<UIItemDrawPopup>()
            ->SetData(CopyAtGrade(grade))
            ->SetPrice(eRewardType::NormalEquipment, 100, 80)
            ->OnComplete([&] { ++completions; })
            ->OnBuild();
        Play("wait 1");
    };
    // Owning grade 2 makes the first draw a duplicate and the second, of grade 3, an improvement.
    ItemDataExtensions::SetGrade(*item, 2);
    User().helmetCoin = 7;
    draw(2);
    Play("expect-visible GoRedrawButtonNormal\n expect-hidden itemInfos/Plate\n tap ButtonOk\n wait 2.7");
    // Starting from 7 coins shows that the value of the grade is added to the purse and does not
    // replace it.
    Play(fmt::format("expect-text coinHelmet {}\n wait 1.5", 7 + ItemDataExtensions::GetGradeValue(*item)));
    EXPECT_EQ(completions, 1);

    draw(3);
    Play("expect-text TextState NEW\n expect-visible GoRedrawButtonDiscount\n tap ButtonOk\n wait 2.5");
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(UIPopupManager::Instance()->IsEmptyPopup());
}

TEST_F(ItemRevealTest, ASecondCopyInOneDrawIsNewOnlyIfItBeatsTheFirst) {
    auto* card = Game().Show("UIItemDrawCardElem")->GetComponent<UIItemDrawCardElem>();
    const RecordList<ItemData> earlier{CopyAtGrade(3)};
    // Against an earlier copy of grade 3, grade 2 is worse and 3 only equal, so both overlap; 4
    // beats it and is new. One card serves all three, so OnEnter must set the answer afresh each
    // time.
    for (auto [grade, isOverlap] : {std::pair{2, true}, {3, true}, {4, false}}) {
        card->OnEnter(*item, CopyAtGrade(grade), earlier);
        EXPECT_EQ(card->IsOverlap(), isOverlap) << grade;
    }
}

TEST_F(ItemRevealTest, CostumesAreListedWornThenMarkedThenTheRest) {
    FactoryLineData& line = *State().FactoryLineDataList().front();
    // A copy of the list, so the indexes below keep their meaning even if equipping reorders the
    // original. The records are shared, so the marks still reach the line.
    const RecordList<SkinData> all = line.skinCostumeList;
    FactoryDataExtensions::EquipSkinCostumeData(line, all[2]);
    // Costume 2 is worn and 1 and 4 are marked, which gives 2, then 1 and 4, then 0, 3 and 5:
    // within each group the original order stays.
    all[1]->noticeMark = all[4]->noticeMark = eNoticeIconMarkType::New;
    EXPECT_THAT(UIFactoryLinePopupItemSkinState::ListCostumes(line),
                ElementsAre(all[2], all[1], all[4], all[0], all[3], all[5]));
}

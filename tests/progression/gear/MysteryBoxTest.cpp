/*
 * Follows a mystery box from its opening to the popup that shows the gear inside. The box takes
 * its skin from the gear's rate, ignores the back key while it opens, and then gives way to the
 * gear popup, which the back key does close.
 */
#include "app/GameTest.h"
#include "data/state/UserData.h"
#include "data/state/booster/GearData.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "progression/gear/UIGetGearPopup.h"
#include "progression/gear/UIGetMysteryPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {
class MysteryBoxTest : public GameTest {
protected:
    void SetUp() override { Play("start\n wait 1"); }

    // The gear comes from the user's own list, so the key must be one that the game data holds.
    static void Open(std::string_view gearKey) {
        UIPopupManager::Instance()
            ->AddPopup<UIGetMysteryPopup>()
            ->SetData(FindByKey(User().gearDataList, gearKey))
            ->OnBuild();
    }
};
}  // namespace

TEST(MysteryBoxSkin, IsNamedAfterTheRateAndANumberOutsideTheList) {
    EXPECT_EQ(UIGetMysteryPopup::SkinName(2), "gear2");
    // The rate of 2 has no "x" after it, while 10 and 200 do, so the name cannot be built by one
    // rule for all rates.
    EXPECT_EQ(UIGetMysteryPopup::SkinName(10), "gear10x");
    EXPECT_EQ(UIGetMysteryPopup::SkinName(200), "gear200x");
    EXPECT_EQ(UIGetMysteryPopup::SkinName(7), "7");
}

TEST_F(MysteryBoxTest, TheBoxOpensInTheGearsColoursAndCannotBeLeftBeforeItsGearShows) {
    Open("403030004");
    auto* box = Find<UIGetMysteryPopup>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetNode()->Find("IconGear")->GetComponent<Skeleton>()->SkinName(), "gear10x");
    // The escape comes half a second in; 0.3 seconds later the box must still stand and the gear
    // must not show yet.
    Play("wait 0.5\n key escape\n wait 0.3\n expect-visible UIGetMysteryPopup\n expect-hidden UIGetGearPopup");
    // About 2.2 seconds after opening, the box has left by itself.
    Play("wait 1.4\n expect-hidden UIGetMysteryPopup\n expect-text UIGetGearPopup/TextRate x10");

    auto* gear = Find<UIGetGearPopup>();
    auto* icon = gear->GetNode()->Find("IconGear")->GetComponent<Image>();
    EXPECT_TRUE(icon->IsGleamPlaying());
    Play("wait 1\n key escape\n wait 0.3\n expect-hidden UIGetGearPopup");
    // Closing the popup must also stop the gleam, which would otherwise go on playing on a hidden
    // icon.
    EXPECT_FALSE(icon->IsGleamPlaying());
    EXPECT_TRUE(UIPopupManager::Instance()->IsEmptyPopup());
}

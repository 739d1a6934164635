/*
 * Checks when content opens and when its notice marks show. The unlock tests build small canvases
 * from markup, change the user's progress and tell ContentUnlockManager, which lends the widget to
 * an effect popup and then puts it back. The notice tests change user data and ask NoticeRules
 * directly, or go through NoticeIconManager to see the mark on screen. In both, changing the data
 * alone shows nothing until the manager is told.
 */
#include "TableKeys/Define.h"
#include "app/GameTest.h"
#include "data/state/skill/SkillData.h"
#include "engine/scene/Templates.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/notice/NoticeRules.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

class UnlockTest : public GameTest {
protected:
    static ContentUnlockManager& Contents() { return *ContentUnlockManager::Instance(); }

    // A widget that the first vacation opens, between two siblings.
    Node* AddWidget() {
        // The siblings make a lost place visible: a widget merely appended on its return would
        // have index 2 instead of 1.
        Node* canvas = Templates::Current().InstantiateText(R"(
            <Canvas order="2000">
              <Node/>
              <Image name="Widget" class="UIContentTimeTravel" sprite="ui_1" anchor="top left" x="200" y="-400"/>
              <Node/>
            </Canvas>)");
        Play("wait 0.1");
        return canvas->Find("Widget");
    }

    // Sets the condition first, because UnlockContent leaves the widget hidden while the condition
    // is not met.
    static void Present() {
        User().vacationCount = 1;
        Contents().UnlockContent(eContentUnlock::TimeTravel);
    }

    // Compares with the values in AddWidget's markup, where top left reads as the anchor (0, 1).
    // The child count also shows that nothing was left behind in the widget's place.
    static void ExpectAtHome(const Node& widget) {
        EXPECT_EQ(widget.Parent()->ChildCount(), 3);
        EXPECT_EQ(widget.SiblingIndex(), 1);
        EXPECT_EQ(widget.AnchorMin(), Vec2(0, 1));
        EXPECT_EQ(widget.AnchoredPosition(), Vec2(200, -400));
        EXPECT_EQ(widget.LocalScale(), Vec2(1));
        EXPECT_TRUE(widget.ActiveInHierarchy());
    }
};

TEST_F(UnlockTest, AWidgetIsPresentedOnceAndFallsIntoItsPlace) {
    Play("start");
    EXPECT_TRUE(Contents().IsContentUnlockable(eContentUnlock::TimeTravel)) << "nothing waits for it yet";
    Node* widget = AddWidget();
    Contents().UnlockContent(eContentUnlock::TimeTravel);
    EXPECT_FALSE(widget->ActiveSelf());

    Present();
    // A repeated call while the popup is up must not queue a second one.
    Present();
    EXPECT_EQ(UIPopupManager::Instance()->GetPopupCount(), 1);
    // Half a second in, neither the button nor the back key may close the popup. The widget is
    // looked up beneath the popup, as it has been moved there.
    Play("wait 0.5\n tap ButtonEnd\n key escape\n wait 2\n expect-visible UIContentUnlockEffectPopup/Widget");
    Play("tap ButtonEnd\n wait 1.2\n expect-hidden UIContentUnlockEffectPopup");
    ExpectAtHome(*widget);
}

TEST_F(UnlockTest, APopupThatIsSweptAwayGivesTheWidgetBack) {
    Play("start");
    Node* widget = AddWidget();
    Present();
    // Stops 0.3 seconds after the tap, while the widget is still on its way home, so that the
    // alert interrupts its return.
    Play("wait 1.2\n tap ButtonEnd\n wait 0.3");
    UIPopupManager::Instance()->SetPopup<UIAlertPopup>()->OnBuild();
    Play("wait 1.5\n expect-visible UIAlertPopup");
    ExpectAtHome(*widget);
}

TEST_F(UnlockTest, AnotherSaveLocksAndUnlocksWithoutPopups) {
    Play("start");
    Node* widget = AddWidget();
    // The order matters: 1 opens the widget and 0 must then close it again, so both directions are
    // covered.
    for (const int vacations : {1, 0}) {
        User().vacationCount = vacations;
        Contents().RefalshContentAll();
        EXPECT_EQ(widget->ActiveSelf(), vacations > 0);
    }
    EXPECT_TRUE(UIPopupManager::Instance()->IsEmptyPopup());
}

TEST_F(UnlockTest, WithoutContentLockAllIsOpen) {
    options.application.flags = {"IsContentLock=false"};
    Play("start");
    EXPECT_TRUE(AddWidget()->ActiveSelf());
    EXPECT_TRUE(Contents().IsContentUnlockable(eContentUnlock::Merge));
    EXPECT_TRUE(Contents().IsContentUnlockable(eContentUnlock::BossChallenge));
    EXPECT_TRUE(Contents().IsContentUnlockable(eContentUnlock::AdventureMap));
    EXPECT_TRUE(Contents().IsContentUnlockable(eContentUnlock::WorldMapPvP));
}

TEST_F(UnlockTest, TheRaidOpensAboveItsStageAndSaysSo) {
    Play("start");
    const int stage = DataManager::GetDefineInt(TableKeys::Define_RAID_BUTTON_UNLOCK_STAGE);
    // Reaching the stage is not enough. If it were 50, a best stage of 50 would still show the
    // lock, and 51 opens the raid.
    User().stageData.bestStage = stage;
    Templates::Current().InstantiateText(R"(
        <Canvas order="2000">
          <Node name="Raid" class="Button UIWorldMapButton UIContentRaid" width="400" height="200">
            <Image name="GoActive" sprite="ui_1"><Image name="ImageIcon" sprite="ui_1"/></Image>
            <Node name="GoLock"><Text name="TextLock"/></Node>
            <Text name="TextTitle"/>
          </Node>
        </Canvas>)");
    // The doubled backslash keeps the line break inside the expected text; a plain one would end
    // the script's command there.
    Play("wait 0.1\n expect-hidden Raid/GoActive\n expect-text Raid/TextLock STAGE CLEAR\\n" + std::to_string(stage));
    EXPECT_EQ(NoticeRules::GetNoticeIconMark(eNoticeIconType::WorldMapRaid), eNoticeIconMarkType::None);

    ++User().stageData.bestStage;
    Contents().UnlockTiming(eUnlockTiming::OnWorldMapTab);
    // The popup presents the first button of the content: the world map's.
    Play("wait 1\n expect-visible UIContentUnlockEffectPopup/ButtonRaid/GoActive\n expect-visible Raid/GoActive");
    EXPECT_EQ(NoticeRules::GetNoticeIconMark(eNoticeIconType::WorldMapRaid), eNoticeIconMarkType::Notice);
}

class NoticeTest : public GameTest {
protected:
    void SetUp() override { Play("start"); }
    static eNoticeIconMarkType MarkOf(eNoticeIconType type) { return NoticeRules::GetNoticeIconMark(type); }
};

TEST_F(NoticeTest, AMarkChangesOnlyWhenRenewed) {
    Templates::Current().InstantiateText(
        R"(<Canvas><RuleMark name="Mark" type="WorldAdsReward" anchor="0.5 0.5 0.5 0.5"/></Canvas>)");
    // The count is full, yet the mark stays hidden until the renewal below, as it does not watch
    // the user data.
    User().rvWatchCount = DataManager::GetDefineInt(TableKeys::Define_RVREWARD_WATCHCOUNT);
    Play("wait 0.1\n expect-hidden Mark/GoNotice");
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldAdsReward);
    Play("expect-visible Mark/GoNotice\n expect-hidden Mark/GoNew");
    // This value has to light both parts of the mark at once, where the rule's own result lit only
    // one.
    NoticeIconManager::Instance()->SetNotice(eNoticeIconType::WorldAdsReward, eNoticeIconMarkType{3});
    Play("expect-visible Mark/GoNotice\n expect-visible Mark/GoNew");
    User().rvWatchCount = 0;
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldAdsReward);
    Play("expect-hidden Mark/GoNotice");
}

TEST_F(NoticeTest, ALockedTabHasNoMark) {
    Play("console GetAllSkill");
    User().skillDataList.back()->noticeIconMarkType = eNoticeIconMarkType::New;
    // Both tabs now have a reason for a mark, so None can come only from the lock that the level
    // lifts below.
    User().piece = std::numeric_limits<int>::max();
    EXPECT_EQ(MarkOf(eNoticeIconType::SkillTab), eNoticeIconMarkType::None);
    EXPECT_EQ(MarkOf(eNoticeIconType::MergeTab), eNoticeIconMarkType::None);
    User().level = 20;
    EXPECT_EQ(MarkOf(eNoticeIconType::SkillTab), eNoticeIconMarkType::New);
    EXPECT_EQ(MarkOf(eNoticeIconType::MergeTab), eNoticeIconMarkType::Notice);
}

// Past the stage at which the adventure map opens, as milestones before it are not due.
TEST_F(NoticeTest, AMilestoneIsDueOnceItsStageIsPassed) {
    const int opening = DataManager::GetDefineInt(TableKeys::Define_ADVENTURE_BUTTON_UNLOCK_LEVEL);
    auto& milestones = User().adventureItemDataList;
    const auto open = std::ranges::find_if(milestones, [opening](const auto& item) { return item->stage >= opening; });
    // The iterator is dereferenced below, so the test must stop here if no milestone lies at or
    // beyond the opening stage.
    ASSERT_NE(open, milestones.end());
    // Earlier milestones count as collected, so that the mark depends on this one alone.
    std::for_each(milestones.begin(), open, [](const auto& item) { item->isReward = true; });
    AdventureItemData& first = **open;
    // A milestone at stage 30, for example, is not due with a best stage of 30. It is due with 31,
    // until its reward is taken.
    User().stageData.bestStage = first.stage;
    EXPECT_EQ(MarkOf(eNoticeIconType::WorldAdventure), eNoticeIconMarkType::None);
    ++User().stageData.bestStage;
    EXPECT_EQ(MarkOf(eNoticeIconType::WorldAdventure), eNoticeIconMarkType::Notice);
    first.isReward = true;
    EXPECT_EQ(MarkOf(eNoticeIconType::WorldAdventure), eNoticeIconMarkType::None);
}

}  // namespace

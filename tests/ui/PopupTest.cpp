/*
 * Drives popups, popovers, toasts, the loading overlay and the fade in the running game through
 * short input scripts, then checks what their callbacks wrote. The callbacks append lines to the
 * fixture's shared log, so comparing it checks which ones ran, in what order, and which stayed
 * silent. The waits give the widgets time to open, move or close before the next step. Several
 * cases have a pool hand out an object again, which is where state left from its last use would
 * show.
 */
#include "UiTest.h"
#include "data/state/item/ItemData.h"
#include "engine/tweens/Tweens.h"
#include "flow/LocalizeManager.h"
#include "progression/items/UIItemCard.h"
#include "ui/framework/overlays/UIFade.h"
#include "ui/framework/overlays/UILoading.h"
#include "ui/framework/popovers/UIPopoverManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"
#include "ui/framework/toasts/UIToastManager.h"

namespace {

class PopupTest : public UiTest {
protected:
    // The three actions write, for "lower", the lines "lower no", "lower yes" and "lower closed".
    // The popup comes from a pool, so a later call may return the same object with new callbacks.
    UIAlertPopup* Ask(const std::string& name) {
        auto* alert = Popups().AddPopup<UIAlertPopup>();
        alert->SetButtonType(ePopupButtonType::YesOrNo)
            ->SetDescription(name)
            ->OnCancelCallback(Note(name + " no"))
            ->OnOkCallback(Note(name + " yes"))
            ->OnCloseCallback(Note(name + " closed"))
            ->OnBuild();
        return alert;
    }

    static void Explain(std::string_view text) {
        UIPopoverManager::Instance()->SetPopover<UIPopoverText>()->SetText(text)->Build();
    }
};

TEST_F(PopupTest, TheTopPopupBlocksTheRestAndTakesTheBackKey) {
    Ask("lower");
    Ask("upper");
    Play("wait 0.5");
    EXPECT_THROW(Play("tap ButtonOption"), PlayFailure);
    EXPECT_THROW(Play("tap UIAlertPopup[1]/ButtonYes"), PlayFailure);
    Play("key escape\n tap ButtonYes");
    // The back key closes the upper alert without its "no" action. A button runs the close action
    // before its own, so "closed" comes before "yes".
    EXPECT_EQ(log, (Log{"upper closed", "lower closed", "lower yes"}));
    EXPECT_TRUE(Popups().IsEmptyPopup());
}

TEST_F(PopupTest, ALockedPopupYieldsOnlyToASilentClear) {
    Ask("locked")->SetCloseLock(true);
    Play("key escape");
    // The count of 2 after this shows that the back key left the locked alert in place.
    Popups().AddSinglePopup<UIAlertPopup>()->OnBuild();
    EXPECT_EQ(Popups().GetPopupCount(), 2);
    // SetPopup clears the whole stack first, even past the lock, and runs no close action while
    // doing so.
    Popups().SetPopup<UIAlertIconPopup>()->OnBuild();
    EXPECT_EQ(Popups().GetPopupCount(), 1);
    EXPECT_EQ(log, Log{});
}

TEST_F(PopupTest, ASweptPopupLeavesNeitherItsLockNorItsCloseActionBehind) {
    UIAlertPopup* swept = Ask("swept");
    Popups().ClearPopup();
    // Closing a popup that has already been swept must not run its old close action.
    swept->ClosePopup();
    Ask("locked")->SetCloseLock(true);
    Popups().ClearPopup();
    // The pool may hand out the popup that was just swept while locked. A lock left on it would
    // make the back key fail here.
    Ask("next");
    Play("key escape");
    EXPECT_EQ(log, Log{"next closed"});
}

TEST_F(PopupTest, AReplacementTakesTheTopPopupsPlaceSilently) {
    Ask("lower");
    Ask("upper");
    UIBasePopup* replacement = Popups().CloseAddPopup<UIAlertIconPopup>();
    EXPECT_EQ(Popups().CurrentPopup(), replacement);
    EXPECT_EQ(Popups().GetPopupCount(), 2);
    // The replacement has not had OnBuild called, so it holds the top place while still inactive.
    EXPECT_FALSE(replacement->ActiveSelf());
    EXPECT_EQ(log, Log{});
}

TEST_F(PopupTest, OnePopupOfAKindWaitsUnseenUntilItIsOpened) {
    Ask("first");
    UIBasePopup* waiting = Popups().AddCachedSinglePopup<UIAlertIconPopup>();
    EXPECT_EQ(Popups().AddCachedSinglePopup<UIAlertIconPopup>(), waiting);
    Play("wait 0.4\n tap ButtonYes");
    EXPECT_EQ(Popups().GetPopupCount(), 1);
    // The waiting popup is counted but is not current until it is opened, hence a count of 1 with
    // no current popup.
    EXPECT_EQ(Popups().CurrentPopup(), nullptr);

    Ask("second");
    Popups().OpenCachedPopup<UIAlertIconPopup>()->OnBuild();
    // Opening uses up the waiting popup, so a second request finds none.
    EXPECT_EQ(Popups().OpenCachedPopup<UIAlertIconPopup>(), nullptr);
    Play("wait 0.4\n tap UIAlertIconPopup/ButtonClose");
    EXPECT_EQ(Popups().GetPopupCount(), 1);
}

TEST_F(PopupTest, TheLoadingPanelCoversThePopupsAndTurnsInSteps) {
    Ask("covered");
    Popups().ShowLoading();
    Play("wait 0.16");
    // The icon turns in steps, so its angle can be compared exactly instead of within a range.
    EXPECT_FLOAT_EQ(At("ImageLoadingIcon")->LocalRotation(), -45);
    EXPECT_THROW(Play("tap ButtonYes"), PlayFailure);
    Popups().HideLoading();
    Play("wait 0.4\n tap ButtonYes");
}

TEST_F(PopupTest, APopupReopenedWhileItClosesKeepsBothItsActions) {
    UIAlertPopup* first = Ask("first");
    UIAlertPopup* second = nullptr;
    // Takes the place of the "first closed" note and asks again from inside the close, while the
    // first alert's yes action is still to run.
    first->OnCloseCallback([&] { second = Ask("second"); });
    Play("wait 0.5\n tap ButtonYes");
    ASSERT_EQ(second, first) << "the pool should have handed out the same popup";
    // The yes action of the first alert runs although Ask has by now put new callbacks on the same
    // object.
    EXPECT_EQ(log, Log{"first yes"});
    Play("wait 0.5\n tap ButtonYes");
    EXPECT_EQ(log, (Log{"first yes", "second closed", "second yes"}));
}

TEST_F(PopupTest, TheBackKeyAsksBeforeQuitting) {
    // The first press asks, the second dismisses the question, and the game goes on, so the next
    // press has to ask again.
    Play("key escape\n wait 0.5\n expect-visible UIAlertPopup\n key escape\n expect-hidden UIAlertPopup");
    Play("key escape\n wait 0.5");
    EXPECT_THROW(Play("tap ButtonYes\n wait 1"), PlayFailure);
}

TEST_F(PopupTest, TheLoadingOverlayReleasesOnlyItsOwnHoldOnTheBackKey) {
    Ask("alert");
    // The second ShowDisplay replaces this one together with its callback, so "replaced" never
    // reaches the log.
    UI().Loading->ShowDisplay(1, Note("replaced"));
    UI().Loading->ShowDisplay(2, [this] {
        // The overlay must already count as hidden when its callback runs. The callback then takes
        // a lock of another kind on the back key.
        log.push_back(UI().Loading->IsDisplay() ? "still shown" : "hidden");
        Popups().SetLockBackKey(true, eBackKeyLock::Tutorial);
    });
    // At 1.5 s the overlay, shown for 2 s, still holds the back key. At 2.1 s it is gone, but the
    // tutorial lock now stops the second press.
    Play("wait 1.5\n key escape\n expect-visible UILoading\n wait 0.6\n key escape");
    UI().Loading->Hide();
    Play("key escape");
    EXPECT_EQ(log, Log{"hidden"});
    Popups().SetLockBackKey(false, eBackKeyLock::Tutorial);
    Play("key escape");
    EXPECT_EQ(log, (Log{"hidden", "alert closed"}));
}

TEST_F(PopupTest, TheFadeReportsEachPhaseAndBlocksTheScreen) {
    UI().ShowFade(0.3f, 0.3f, 0.6f, 0, 0, 0)
        ->OnFadeInCallback(Note("covered"))
        ->OnWaitCallback(Note("held"))
        ->OnFadeOutCallback(Note("clear"));
    // The screen is covered after 0.3 s, held for 0.6 s until 0.9 s, and clear at 1.2 s. The
    // checks fall between these moments, at 0.26, 0.76 and 1.36 s.
    Play("wait 0.26");
    EXPECT_EQ(log, Log{});
    Play("wait 0.5");
    EXPECT_EQ(log, Log{"covered"});
    EXPECT_EQ(UI().Fade->GetNode()->Alpha(), 1);
    EXPECT_THROW(Play("tap ButtonOption"), PlayFailure);
    Play("wait 0.6\n expect-hidden UIFade");
    EXPECT_EQ(log, (Log{"covered", "held", "clear"}));
}

TEST_F(PopupTest, ToastsOverlapAndAReusedOneStartsAfresh) {
    const auto toast = [] {
        UIToastText* shown = UIToastManager::Instance()->SetToastText("Hello");
        shown->OnBuild();
        return shown->GetNode();
    };
    const Node* first = toast();
    const Vec2 start = first->Position();
    EXPECT_EQ(toast()->Position(), start);
    Play("wait 1");
    EXPECT_NEAR(first->Position().y, start.y + 1, 0.01);
    Play("wait 1.2\n expect-hidden UIToastText");
    // The pool returns the first toast, which has risen and gone since, so its position and alpha
    // must be back at their starting values.
    ASSERT_EQ(toast(), first);
    EXPECT_EQ(first->Position(), start);
    EXPECT_EQ(first->Alpha(), 1);
}

TEST_F(PopupTest, APopoverStaysOnScreenInEveryCorner) {
    for (const char* corner : {"5 5", "1075 5", "5 2155", "1075 2155"}) {
        UI().Loading->ShowDisplay();
        Play(std::string("tap ") + corner);
        // Explain passes no position, so the preceding tap is what places the popover in the
        // corner.
        Explain("A description that is long enough to need more than a single line of the screen's width.");
        Play("wait 0.4");
        const Rect screen = UIPopoverManager::Instance()->GetNode()->WorldRect().Grown(0.01f);
        const Rect bubble = Find<UIPopoverText>()->GetNode()->Find("Content")->WorldRect();
        EXPECT_TRUE(screen.Contains(bubble.min) && screen.Contains(bubble.max)) << corner;
    }
    // At x 800 of 1000 there is room for 200 to the right, so 100 of the 300 must lie to the left:
    // a pivot of 1/3.
    EXPECT_FLOAT_EQ(UIBasePopover::PivotWithin({1000, 2000}, {300, 100}, {800, 500}).x, 1.0f / 3);
}

TEST_F(PopupTest, APopoverYieldsToATouchAnotherPopoverOrAPopup) {
    Explain("one");
    Play("wait 0.4");
    Explain("two");
    Play("wait 0.4\n expect-text UIPopoverText two");
    // The first popover must have gone back to the pool, not merely be covered by the second.
    EXPECT_EQ(SpawnManager::UIPopoverPool()->SpawnedCount(), 1);
    Play("tap 540 700\n wait 0.2\n expect-hidden UIPopoverText");

    Explain("three");
    Play("wait 0.4");
    Ask("alert");
    EXPECT_EQ(SpawnManager::UIPopoverPool()->SpawnedCount(), 0);
}

TEST_F(PopupTest, RewardsAreRevealedOneTapAtATime) {
    const RewardData book{eRewardType::SkillBook, 1, ""};
    Popups()
        .AddPopup<UIRewardEffectPopup>()
        ->SetData({{eRewardType::Gear, 3, "403010001"}, book})
        ->SetDescription({"Special"})
        ->OnComplete(Note("complete"))
        ->OnCloseCallback(Note("closed"))
        ->OnBuild();
    Play("tap ButtonNext\n wait 0.8\n expect-text TextDescription Special\n expect-text RewardCard/TextCount x3");
    // A count of 1 is not shown. There is one description for two rewards, so the second falls
    // back to its localized text.
    Play("tap ButtonNext\n wait 0.8\n expect-hidden RewardCard/TextCount");
    EXPECT_EQ(TextAt("UIRewardEffectPopup/TextDescription"), LocalizeManager::LocalizeDescription(book));
    const Node* halo = At("UIRewardEffectPopup/ImageHalo");
    const float angle = halo->LocalRotation();
    Play("wait 1");
    // The halo turns 36 degrees a second, a full turn in ten seconds.
    EXPECT_NEAR(halo->LocalRotation() - angle, 36, 0.5);

    Play("tap ButtonNext");
    EXPECT_EQ(log, (Log{"complete", "closed"}));
    // The popup is pooled, so a tween left running would go on turning the halo after the close.
    EXPECT_FALSE(Tweens::IsTweening(halo));
}

TEST_F(PopupTest, AnItemRewardShowsItsGradeAtTheOwnedLevel) {
    ItemData& owned = *State().ItemDataList().back();
    owned.level = 12;
    const int ownedGrade = owned.gradeLevel;
    Popups()
        .AddPopup<UIRewardEffectPopup>()
        ->SetData({{eRewardType::RandomEquip_Grade3, 1, owned.Key}})
        ->OnComplete(Note("complete"))
        ->OnBuild();
    const ItemData& shown = *At("RewardCard/ItemCard")->GetComponent<UIItemCard>()->ItemData;
    // The card takes the level from the owned item and the grade from the reward type. It works on
    // a copy, so the owned item keeps its own grade.
    EXPECT_EQ(std::tuple(shown.level, shown.gradeLevel, shown.isLock), std::tuple(12, 3, false));
    EXPECT_EQ(owned.gradeLevel, ownedGrade);
    Play("wait 1\n key escape");
    EXPECT_EQ(log, Log{});
}

}  // namespace

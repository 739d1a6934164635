#include "app/GameTest.h"
#include "core/bus/EventMessage.h"
#include "data/GlobalData.h"
#include "data/state/booster/BoosterData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "factory/booster/UIBoosterPopup.h"
#include "flow/unlock/UIContentUnlockEffectPopup.h"
#include "tutorial/TutorialFocusObject.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UICutsceneFocus.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"

namespace {

// The pages of the training, vacation-booster and colosseum tutorials that act on their own, each on rows of just
// the pages under test.
class TutorialPagesTest : public GameTest {
protected:
    // Tutorials switch on after the start, so that the game's own first tutorial does not run beside the test's.
    void SetUp() override {
        Play("start");
        GlobalData::Data().IsShowTutorial = true;
    }

    static void SetRows(eTutorialState tutorial, const std::vector<std::pair<int, std::string>>& pages) {
        std::vector<TableTutorialData> table;
        for (const auto& [page, focusKey] : pages) {
            TableTutorialData& data = table.emplace_back();
            data.Key = "Test_" + std::to_string(page);
            data.tutorialState = static_cast<int>(tutorial);
            data.pageNum = page;
            data.focusKey = focusKey;
        }
        DataManager::Instance()->TableTutorialDictionary.Assign(std::move(table));
        auto record = std::make_shared<TutorialData>();
        record->Key = "Test_" + std::to_string(pages.front().first);
        record->tutorialState = tutorial;
        User().tutorialDataList.push_back(record);
    }

    static void AddTarget(const std::string& key) {
        Node* target = Find<UIManager>()->GetNode()->AddChild("Target");
        target->SetSizeDelta({300, 100});
        target->AddComponent<Button>();
        auto* marker = target->AddComponent<TutorialFocusObject>();
        marker->Key = key;
        TutorialManager::AddFocusObject(*marker);
    }

    // The training tutorial from its rebirth page, past the unlock's celebration when one opens.
    void StartAtRebirth() {
        SetRows(eTutorialState::Training, {{3, ""}, {4, ""}});
        Manager().OnTutorial(eTutorialState::Training);
        if (UIPopupManager::Instance()->FindPopup<UIContentUnlockEffectPopup>()) {
            Play("wait 1\ntap UIContentUnlockEffectPopup");
        }
    }

    static TutorialManager& Manager() { return *TutorialManager::Instance(); }
    static int Page() { return Manager().CurrentPageNumber(); }
    static bool IsFocusShown() { return Manager().Focus->GetNode()->ActiveSelf(); }
};

TEST_F(TutorialPagesTest, TheNicknamePageHearsOnlyTheLobbyAndStillLetsItsOwnCloseThrough) {
    SetRows(eTutorialState::PvP, {{3, "Nickname"}, {4, ""}});
    // No nickname button to point at: the page gives up, and the tutorial with it, rather than hanging locked.
    Manager().OnTutorial(eTutorialState::PvP);
    EXPECT_FALSE(State().IsTutorial());
    EXPECT_FALSE(State().IsTutorialComplete(eTutorialState::PvP));

    AddTarget("Nickname");
    Manager().OnTutorial(eTutorialState::PvP);
    ASSERT_EQ(Page(), 3);
    Manager().OnEvent(eMessage::OnFocusComplete);  // The tap that opened the nickname popup.
    EXPECT_FALSE(Manager().IsLockScreen());
    EXPECT_FALSE(IsFocusShown());
    Manager().OnEvent(eMessage::OnTalkComplete);
    Manager().OnEvent(eMessage::OnFocusComplete);
    Manager().OnEvent(eMessage::NextTutorialPage);
    Manager().OnEvent(eMessage::CloseTutorial);
    Play("wait 0.2");
    EXPECT_EQ(Page(), 3);
    // The lobby's close of the nickname popup, named or not.
    Manager().NextTutorialPage();
    Play("wait 0.2");
    EXPECT_EQ(Page(), 4);
}

// With no confirmation open it points again at what the page before pointed at, whose tap opens one; with nothing
// to point at it gives up, rather than hold the lock screen over a screen with nothing left to tap.
TEST_F(TutorialPagesTest, TheConfirmationPageWithoutAnAlertGivesUpWhenNothingLeadsToOne) {
    SetRows(eTutorialState::Training, {{6, ""}, {7, ""}});
    Manager().OnTutorial(eTutorialState::Training);
    Play("wait 1");
    EXPECT_FALSE(State().IsTutorial());
    EXPECT_FALSE(IsFocusShown());
}

TEST_F(TutorialPagesTest, TheRebirthPagePaysOneMedalWhenItLandsAndNotBefore) {
    const auto medals = User().medal;
    StartAtRebirth();
    Play("wait 1.4");
    EXPECT_EQ(User().medal, medals);
    Play("wait 3");
    EXPECT_EQ(User().medal, medals + 1);
    EXPECT_EQ(Page(), 4);
}

TEST_F(TutorialPagesTest, AMedalInFlightIsNotPaidWhenTheTutorialCloses) {
    const auto medals = User().medal;
    StartAtRebirth();
    Play("wait 1.6");
    Manager().OnEvent(eMessage::CloseTutorial);
    Play("wait 3");
    EXPECT_EQ(User().medal, medals);
}

TEST_F(TutorialPagesTest, TheBoosterPageGrantsBothBoostersHalfASecondIn) {
    SetRows(eTutorialState::VacationBooster, {{2, ""}, {3, ""}});
    Manager().OnTutorial(eTutorialState::VacationBooster);
    Play("wait 0.3");
    EXPECT_FALSE(BoosterDataExtensions::IsBooster(User().boosterGold));
    Play("wait 0.4");
    EXPECT_TRUE(BoosterDataExtensions::IsBooster(User().boosterGold));
    EXPECT_TRUE(BoosterDataExtensions::IsBooster(User().boosterProduct));
    EXPECT_NE(UIPopupManager::Instance()->FindPopup<UIBoosterSuccess>(), nullptr);
    EXPECT_EQ(Page(), 3);
}

}  // namespace

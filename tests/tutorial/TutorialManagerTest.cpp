#include "app/GameTest.h"
#include "core/bus/EventMessage.h"
#include "data/GlobalData.h"
#include "engine/platform/Preferences.h"
#include "flow/Journal.h"
#include "tutorial/TutorialFocusObject.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/state/BaseTutorialState.h"
#include "ui/screens/CloudDialogue.h"
#include "ui/screens/main/UIManager.h"

using testing::ElementsAre;

namespace {

// A number no tutorial of the game has: the base state walks its rows, and the game never starts it on its own.
constexpr auto kTutorial = static_cast<eTutorialState>(99);

struct Row {
    float duration = 0;
    std::string focusKey;
};

class TutorialManagerTest : public GameTest {
protected:
    // Tutorials switch on after the start, so that the game's own first tutorial does not run beside the test's.
    void SetUp() override {
        Play("start");
        GlobalData::Data().IsShowTutorial = true;
    }

    // The tutorial's pages, as the table would hold them.
    static void SetRows(const std::vector<Row>& rows) {
        std::vector<TableTutorialData> table;
        for (size_t page = 0; page < rows.size(); ++page) {
            TableTutorialData& data = table.emplace_back();
            data.Key = "Tutorial_99" + std::to_string(page + 1);
            data.tutorialState = static_cast<int>(kTutorial);
            data.pageNum = static_cast<int>(page + 1);
            data.duration = rows[page].duration;
            data.focusKey = rows[page].focusKey;
        }
        DataManager::Instance()->TableTutorialDictionary.Assign(std::move(table));
        // The record a new game makes for each tutorial, keyed by its first page.
        auto record = std::make_shared<TutorialData>();
        record->Key = "Tutorial_991";
        record->tutorialState = kTutorial;
        User().tutorialDataList.push_back(record);
    }

    static TutorialManager& Manager() { return *TutorialManager::Instance(); }
    static void Start() { Manager().OnTutorial(kTutorial); }
    static int Page() { return Manager().CurrentPageNumber(); }
    // A tap on the talk box, once its text is out.
    static void Talk() { Manager().OnEvent(eMessage::OnTalkComplete); }
};

TEST_F(TutorialManagerTest, RunsPageByPageLockedAndCompletesOnce) {
    SetRows({{}, {}, {}});
    Preferences::SetString("TutorialStateLog", "17,");
    Start();
    EXPECT_TRUE(State().IsTutorial(kTutorial));
    EXPECT_TRUE(State().IsLockSaveData);
    EXPECT_TRUE(Manager().IsLockScreen());
    EXPECT_EQ(Page(), 1);

    // Two advances in the pause between pages move one page only.
    Talk();
    Talk();
    Play("wait 0.2");
    EXPECT_EQ(Page(), 2);
    Manager().NextTutorialPage();
    Play("wait 0.2");
    EXPECT_EQ(Page(), 3);
    // The last page completes at once, without the pause.
    Talk();
    EXPECT_FALSE(State().IsTutorial());
    EXPECT_TRUE(State().IsTutorialComplete(kTutorial));
    const auto record = std::ranges::find(User().tutorialDataList, std::string("Tutorial_991"), &TutorialData::Key);
    ASSERT_NE(record, User().tutorialDataList.end());
    EXPECT_TRUE((*record)->isComplete);
    EXPECT_FALSE(State().IsLockSaveData);
    EXPECT_FALSE(Manager().IsLockScreen());
    EXPECT_EQ(Preferences::GetString("TutorialStateLog"), "17,99,");
    EXPECT_THAT(SentNames("Game_Tutorial"), ElementsAre("Game_TutorialStart_99", "Game_TutorialComplete_99"));

    // A completed tutorial does not start again.
    Start();
    EXPECT_FALSE(State().IsTutorial());
}

TEST_F(TutorialManagerTest, AClosedTutorialStaysIncompleteAndIsReportedOnce) {
    SetRows({{}, {}});
    Start();
    Manager().OnEvent(eMessage::CloseTutorial);
    EXPECT_FALSE(State().IsTutorial());
    EXPECT_FALSE(State().IsTutorialComplete(kTutorial));
    EXPECT_FALSE(State().IsLockSaveData);
    Start();
    EXPECT_EQ(Page(), 1);
    EXPECT_THAT(SentNames("Game_TutorialStart"), ElementsAre("Game_TutorialStart_99"));
}

TEST_F(TutorialManagerTest, ATimedPageAdvancesByItselfAndItsTimerEndsWithIt) {
    SetRows({{.duration = 2}, {.duration = 5}, {}});
    Start();
    Play("wait 1.9");
    EXPECT_EQ(Page(), 1);
    Play("wait 0.2");
    EXPECT_EQ(Page(), 2);
    // Left early, the second page's timer must not advance the third.
    Play("wait 1");
    Talk();
    Play("wait 5");
    EXPECT_EQ(Page(), 3);
    EXPECT_TRUE(State().IsTutorial());
}

TEST_F(TutorialManagerTest, AnEndingTutorialLeavesNoTimerBehind) {
    SetRows({{.duration = 2}, {}});
    Start();
    Play("wait 1");
    Manager().OnEvent(eMessage::CloseTutorial);
    Start();
    Play("wait 1.5");
    EXPECT_EQ(Page(), 1);  // The closed run's timer, had it lived, would have moved the new run on by now.
    Play("wait 1");
    EXPECT_EQ(Page(), 2);
}

TEST_F(TutorialManagerTest, APageWhoseTargetIsMissingClosesTheTutorial) {
    SetRows({{}, {.focusKey = "Nowhere"}});
    Start();
    Talk();
    Play("wait 0.2");
    EXPECT_FALSE(State().IsTutorial());
    EXPECT_FALSE(State().IsTutorialComplete(kTutorial));
}

TEST_F(TutorialManagerTest, TheFirstMarkerOfAKeyWinsAndAGoneOneReadsAsMissing) {
    Node* first = Find<UIManager>()->GetNode()->AddChild("First");
    Node* second = Find<UIManager>()->GetNode()->AddChild("Second");
    auto* firstMarker = first->AddComponent<TutorialFocusObject>();
    auto* secondMarker = second->AddComponent<TutorialFocusObject>();
    firstMarker->Key = secondMarker->Key = "Shared";
    TutorialManager::AddFocusObject(*firstMarker);
    TutorialManager::AddFocusObject(*secondMarker);
    EXPECT_EQ(TutorialManager::GetFocusObject("Shared"), firstMarker);
    first->Destroy();
    Play("wait 0.1");
    EXPECT_EQ(TutorialManager::GetFocusObject("Shared"), nullptr);
    TutorialManager::AddFocusObject(*secondMarker);
    EXPECT_EQ(TutorialManager::GetFocusObject("Shared"), secondMarker);
}

TEST_F(TutorialManagerTest, ACloudLoadClosesTheRunningTutorial) {
    // The options, which hold the cloud buttons, stay locked while the introduction is not done.
    CloudDialogue::Save([] {});
    Play(
        "until UIAlertIconPopup\n wait 0.4\n tap ButtonYes\n until UIAlertPopup\n wait 0.4\n tap "
        "UIAlertPopup/ButtonOk");
    SetRows({{}, {}});
    Start();
    // As a page does that lets the player act on the screen.
    Manager().SetLockScreen(false);
    CloudDialogue::Load([] {});
    Play("until UICloudLoadPopup\n wait 0.4\n tap GoButtonLoad\n wait 0.4\n tap ButtonYes\n wait 2.5");
    EXPECT_FALSE(State().IsTutorial());
    EXPECT_EQ(Manager().RunningState(), nullptr);
    EXPECT_FALSE(Manager().IsLockScreen());
    EXPECT_FALSE(State().IsLockSaveData);
}

}  // namespace

#include "app/GameTest.h"
#include "core/bus/EventMessage.h"
#include "data/GlobalData.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialFocusObject.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UICotsceneFocusDrag.h"
#include "tutorial/overlay/UICutsceneFocus.h"
#include "tutorial/overlay/UICutsceneTalk.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

namespace {

// A number no tutorial of the game has: the base state walks its rows, and the game never starts it on its own.
constexpr auto kTestTutorial = static_cast<eTutorialState>(99);

struct Row {
    eTutorialState tutorial = kTestTutorial;
    int page = 1;
    std::string focusKey;
    std::string scriptKey;
};

class TutorialOverlayTest : public GameTest {
protected:
    // Tutorials switch on after the start, so that the game's own first tutorial does not run beside the test's.
    void SetUp() override {
        Play("start");
        GlobalData::Data().IsShowTutorial = true;
    }

    static void SetRows(const std::vector<Row>& rows) {
        std::vector<TableTutorialData> table;
        for (const Row& row : rows) {
            TableTutorialData& data = table.emplace_back();
            data.Key = "Test_" + std::to_string(static_cast<int>(row.tutorial)) + "_" + std::to_string(row.page);
            data.tutorialState = static_cast<int>(row.tutorial);
            data.pageNum = row.page;
            data.focusKey = row.focusKey;
            data.scriptKey = row.scriptKey;
            // The record a new game makes for each tutorial, keyed by its first page.
            if (&row == &rows.front() || row.tutorial != (&row)[-1].tutorial) {
                auto record = std::make_shared<TutorialData>();
                record->Key = data.Key;
                record->tutorialState = row.tutorial;
                User().tutorialDataList.push_back(record);
            }
        }
        DataManager::Instance()->TableTutorialDictionary.Assign(std::move(table));
    }

    // A button on the screen that a row can name, and that counts its clicks.
    Node* AddTarget(std::string key, Vec2 size) {
        Node* target = Find<UIManager>()->GetNode()->AddChild("Target");
        target->SetSizeDelta(size);
        auto* button = target->AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
        auto* marker = target->AddComponent<TutorialFocusObject>();
        marker->Key = std::move(key);
        TutorialManager::AddFocusObject(*marker);
        return target;
    }

    static TutorialManager& Manager() { return *TutorialManager::Instance(); }
    static UICutsceneFocus& Focus() { return *Manager().Focus; }
    static Vec2 HoleSize() { return Focus().GetNode()->Find("ImageFocus")->Size(); }

    int clicks = 0;
};

TEST_F(TutorialOverlayTest, TheHoleClosesInOnItsTargetAndReplaysItsClickOnce) {
    AddTarget("Target", {200, 80});
    SetRows({{.focusKey = "Target"}, {.page = 2}});
    Manager().OnTutorial(kTestTutorial);
    EXPECT_NEAR(HoleSize().x, 350, 0.01);
    EXPECT_NEAR(HoleSize().y, 230, 0.01);
    Play("wait 0.6");
    EXPECT_NEAR(HoleSize().x, 250, 0.01);
    EXPECT_NEAR(HoleSize().y, 130, 0.01);

    Focus().OnFocusClick();
    Focus().OnFocusClick();
    EXPECT_EQ(clicks, 2);  // The target's own click, each time.
    Play("wait 0.2");
    EXPECT_EQ(Manager().CurrentPageNumber(), 2);  // One advance: the second click reported nothing.
}

TEST_F(TutorialOverlayTest, AHoleClickThatStartsTheNextTutorialKeepsItsArmedMessage) {
    // The clicker's end starts the factory purchase at once, whose first page arms the hole inside the same click.
    AddTarget("Target", {200, 80});
    SetRows({{.tutorial = eTutorialState::Clicker, .focusKey = "Target"},
             {.tutorial = eTutorialState::FactoryPurchase, .focusKey = "Target"}});
    Manager().OnTutorial(eTutorialState::Clicker);
    Focus().OnFocusClick();
    EXPECT_TRUE(State().IsTutorial(eTutorialState::FactoryPurchase));
    Focus().OnFocusClick();
    EXPECT_TRUE(State().IsTutorialComplete(eTutorialState::FactoryPurchase));
}

TEST_F(TutorialOverlayTest, TheTalkBoxTakesNoTapUntilItsTextIsOut) {
    SetRows({{.scriptKey = "TutorialClicker1"}, {.page = 2, .scriptKey = "TutorialClicker2"}});
    Manager().OnTutorial(kTestTutorial);
    UICutsceneTalk& talk = *Manager().Talk;
    EXPECT_TRUE(talk.IsPrinting);
    talk.OnTalkClick();
    Play("wait 0.2");
    EXPECT_EQ(Manager().CurrentPageNumber(), 1);
    Play("wait 0.3");
    talk.OnTalkClick();
    Play("wait 0.1");
    EXPECT_EQ(Manager().CurrentPageNumber(), 2);
    EXPECT_TRUE(talk.ActiveInHierarchy());
}

TEST_F(TutorialOverlayTest, TheDragHoleSpansBothEnds) {
    UICotsceneFocusDrag& drag = *Manager().FocusDrag;
    Node* root = Find<UIManager>()->GetNode();
    Node* start = root->AddChild("Start");
    Node* target = root->AddChild("End");
    start->SetLocalPosition({-150, 0});
    target->SetLocalPosition({150, 0});
    drag.SetStart(start, 100, 100);
    drag.SetTarget(target, 100, 100);
    drag.OnEnter();
    EXPECT_FLOAT_EQ(drag.Size.x, 400);
    Node& hole = *drag.GetNode()->Find("ImageFocus");
    EXPECT_FLOAT_EQ(hole.Size().x, 550);
    Play("wait 0.6");
    EXPECT_FLOAT_EQ(hole.Size().x, 450);
    drag.SetActive(false);
}

TEST_F(TutorialOverlayTest, AnUnlockPageWhoseContentOpensNothingGoesOnAtOnce) {
    // Without content locking the upgrade button is open already, and no celebration will ever close.
    GlobalData::Data().IsContentLock = false;
    SetRows({{.tutorial = eTutorialState::FactoryPurchase, .page = 10, .scriptKey = "TutorialPurchase6"}});
    Manager().OnTutorial(eTutorialState::FactoryPurchase);
    EXPECT_TRUE(Manager().IsLockScreen());
    Play("wait 0.5");
    Manager().Talk->OnTalkClick();
    EXPECT_TRUE(State().IsTutorialComplete(eTutorialState::FactoryPurchase));
}

TEST_F(TutorialOverlayTest, TheFightPagePagedPastLeavesNormalSpeedAndTheTabBar) {
    SetRows({{.tutorial = eTutorialState::FactoryPurchase, .page = 4},
             {.tutorial = eTutorialState::FactoryPurchase, .page = 5}});
    Manager().OnTutorial(eTutorialState::FactoryPurchase);
    Play("wait 1.2");  // In the middle of the zoom, whose end speeds the game up.
    Manager().NextTutorialPage();
    Play("wait 1");
    EXPECT_EQ(Manager().CurrentPageNumber(), 5);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Find<UIManager>()->State->GetNode()->Find("Tabs")->ActiveSelf());
}

TEST_F(TutorialOverlayTest, ATalkBesideAPointingRowKeepsClearOfItsTargetAndStaysPut) {
    // A target where the talk box would stand high: the talk that leads up to the tap leaves it in sight.
    Node* target = AddTarget("Target", {300, 200});
    const Node& screen = *Find<UIManager>()->GetNode();
    target->SetAnchoredPosition({0, screen.Size().y / 2 - 450});
    SetRows({{.scriptKey = "TutorialItemDraw1"}, {.page = 2, .focusKey = "Target", .scriptKey = "TutorialItemDraw2"}});
    Manager().OnTutorial(kTestTutorial);
    Play("wait 0.6");
    const Node& box = *Manager().Talk->GetNode();
    EXPECT_FALSE(box.WorldRect().Overlaps(target->WorldRect()));
    const Rect talking = box.WorldRect();

    Manager().Talk->OnTalkClick();
    Play("wait 0.6");
    ASSERT_EQ(Manager().CurrentPageNumber(), 2);
    EXPECT_FALSE(box.WorldRect().Overlaps(target->WorldRect()));
    EXPECT_FLOAT_EQ(box.WorldRect().min.y, talking.min.y);
}

TEST_F(TutorialOverlayTest, TheFingerOfAHoleAsWideAsTheScreenStaysOnTheScreen) {
    // Neither corner leaves room for the tilted finger: it points at the middle of the hole's lower edge.
    const Node& screen = *Find<UIManager>()->GetNode();
    AddTarget("Target", {screen.Size().x - 120, 300});
    SetRows({{.focusKey = "Target"}});
    Manager().OnTutorial(kTestTutorial);
    Play("wait 0.6");
    const Rect finger = Focus().GetNode()->Find("RectImageFinger")->WorldRect();
    EXPECT_GE(finger.min.x, screen.WorldRect().min.x);
    EXPECT_LE(finger.max.x, screen.WorldRect().max.x);
}

TEST_F(TutorialOverlayTest, APageWaitsForThePopupInFrontToStand) {
    // Its buttons and title are short of their places while it springs in, and the box would be placed by those.
    UIBasePopup* popup = UIPopupManager::Instance()->AddPopup<UIAlertPopup>()->OnBuild();
    ASSERT_TRUE(popup->IsEntering());
    SetRows({{.scriptKey = "TutorialItemDraw1"}});
    Manager().OnTutorial(kTestTutorial);
    EXPECT_FALSE(Manager().Talk->ActiveInHierarchy());
    Play("wait 0.5");
    EXPECT_FALSE(popup->IsEntering());
    EXPECT_TRUE(Manager().Talk->ActiveInHierarchy());
}

}  // namespace

#include "app/GameTest.h"
#include "core/bus/EventMessage.h"
#include "data/GlobalData.h"
#include "data/state/item/ItemData.h"
#include "flow/states/GameStateManager.h"
#include "progression/items/UIItemInfoPopup.h"
#include "tutorial/TutorialFocusObject.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/items/TutorialStateItemDraw.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

class ItemTutorialTest : public GameTest {
protected:
    // Tutorials switch on after the start, so that the game's own first tutorial does not run beside the test's.
    void SetUp() override {
        Play("start");
        GlobalData::Data().IsShowTutorial = true;
    }

    static TutorialManager& Manager() { return *TutorialManager::Instance(); }
    static int Page() { return Manager().CurrentPageNumber(); }
    static void Send(eMessage id) { Manager().OnEvent(EventMessage::Create(id)); }
    // In the shop, on the draw page, as a player reaches it from its first page.
    void ToDrawPage() {
        GameStateManager::Instance()->OnChangeState(eGameState::Shop);
        Play("wait 1");
        ASSERT_TRUE(State().IsTutorial(eTutorialState::ItemDraw));
        Send(eMessage::OnTalkComplete);
        Play("wait 0.2");
    }
};

TEST_F(ItemTutorialTest, TheDrawPageHearsOnlyTheDrawAndGivesUpWhenTheShopIsLeft) {
    ToDrawPage();
    ASSERT_EQ(Page(), TutorialStateItemDraw::kDrawPage);
    // Neither a tap on the talk box nor a close from elsewhere ends the wait for the draw.
    for (const eMessage id : {eMessage::OnTalkComplete, eMessage::NextTutorialPage, eMessage::CloseTutorial}) {
        Send(id);
        Play("wait 0.2");
        EXPECT_EQ(Page(), TutorialStateItemDraw::kDrawPage);
    }
    // The hole pressed the button: the lock steps aside, and the player walks off instead of drawing.
    Send(eMessage::OnFocusComplete);
    EXPECT_FALSE(Manager().IsLockScreen());
    GameStateManager::Instance()->OnChangeState(eGameState::World);
    EXPECT_FALSE(State().IsTutorial());
    EXPECT_FALSE(State().IsLockSaveData);
    EXPECT_FALSE(State().IsTutorialComplete(eTutorialState::ItemDraw));
    EXPECT_FALSE(TutorialStateItemDraw::isCompletePage2());

    // The next visit starts it anew, and the draw's end carries it on.
    ToDrawPage();
    Send(eMessage::TutorialItemDrawComplete);
    Play("wait 0.2");
    EXPECT_EQ(Page(), TutorialStateItemDraw::kDrawPage + 1);
    EXPECT_TRUE(TutorialStateItemDraw::isCompletePage2());
}

TEST_F(ItemTutorialTest, ADrawPageWithoutItsButtonClosesInsteadOfHanging) {
    TutorialManager::RemoveFocusObject(*TutorialManager::GetFocusObject("ShopItemBoxDraw"));
    ToDrawPage();
    EXPECT_FALSE(State().IsTutorial());
    EXPECT_FALSE(Manager().IsLockScreen());
    EXPECT_FALSE(State().IsLockSaveData);
}

TEST_F(ItemTutorialTest, TheDrawPageFlagLastsOneLaunch) {
    TutorialStateItemDraw::isCompletePage2() = true;
    Play("relaunch");
    EXPECT_FALSE(TutorialStateItemDraw::isCompletePage2());
}

TEST_F(ItemTutorialTest, TheLitButtonsTimerEndsWhenItsRowIsLeftByATap) {
    // The popup holds the button the rows point at.
    UIItemInfoPopup* info = UIPopupManager::Instance()->AddPopup<UIItemInfoPopup>();
    info->SetItemData(State().ItemDataList().front());
    info->SetFactoryLineData(User().factoryLineDataList.front());
    info->OnBuild();
    Manager().OnTutorial(eTutorialState::ItemPromotion);
    Send(eMessage::OnTalkComplete);
    Play("wait 0.2");
    ASSERT_EQ(Page(), 2);
    // Left early by a tap on the hole: the row's two seconds must not skip the next row as well.
    Send(eMessage::OnFocusComplete);
    Play("wait 3");
    EXPECT_EQ(Page(), 3);
}

}  // namespace

// Its hole would lie under a popup that came along into the shop, such as a draw's reveal, and its lock screen over it.
TEST_F(ItemTutorialTest, WaitsForAVisitWithNothingInFront) {
    UIPopupManager::Instance()->AddPopup<UIAlertPopup>()->SetDescription("in front")->OnBuild();
    GameStateManager::Instance()->OnChangeState(eGameState::Shop);
    Play("wait 1");
    EXPECT_FALSE(State().IsTutorial());

    UIPopupManager::Instance()->ClearPopup();
    GameStateManager::Instance()->OnChangeState(eGameState::World);
    GameStateManager::Instance()->OnChangeState(eGameState::Shop);
    Play("wait 1");
    EXPECT_TRUE(State().IsTutorial(eTutorialState::ItemDraw));
}

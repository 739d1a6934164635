/*
 * Drives the nickname popup through its field and buttons and checks what ends up in the user's
 * name and jewels. An empty pvpNickname makes the naming free and compulsory, while an existing
 * one turns it into a paid rename, so each test sets that field before Open builds the popup.
 * Submit then enters one name and confirms it.
 */
#include "TableKeys/Define.h"
#include "app/GameTest.h"
#include "data/state/UserData.h"
#include "engine/ui/InputField.h"
#include "modes/colosseum/UINicknamePopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

class NicknamePopupTest : public GameTest {
protected:
    void SetUp() override { Play("start\n console UserLevel 90"); }

    void Open() {
        UIPopupManager::Instance()->AddPopup<UINicknamePopup>()->OnBuild();
        Play("wait 0.6");
    }
    // Types into the field and confirms with whichever button shows.
    void Submit(const std::string& name, const std::string& button) {
        // Emptied first, so that a refused name from the last attempt cannot mix with the new one.
        Find<InputField>()->SetText("");
        Play("tap NicknameField\n type " + name + "\n tap " + button + "\n wait 0.6");
    }
    static int Price() { return DataManager::GetDefineInt(TableKeys::Define_PVP_NICKNAME_PRICE); }
};

TEST_F(NicknamePopupTest, TheFirstNameIsFreeAndCannotBeSkipped) {
    User().pvpNickname.clear();
    const int jewels = User().jewel;
    Open();
    Play("expect-hidden ButtonClose\n expect-hidden GoBuyBtn\n key escape\n wait 0.4\n expect-visible UINicknamePopup");

    Submit("a", "GoSetBtn");
    // The alert is closed before the next attempt, as it lies over the popup.
    Play("expect-text UIAlertPopup Use 2 to 10 characters.\n tap UIAlertPopup/ButtonOk\n wait 0.4");
    Submit("two words", "GoSetBtn");
    Play("expect-text UIAlertPopup No spaces, please.\n tap UIAlertPopup/ButtonOk\n wait 0.4");
    EXPECT_TRUE(User().pvpNickname.empty());

    Submit("Bramble", "GoSetBtn");
    Play("expect-hidden UINicknamePopup");
    EXPECT_EQ(User().pvpNickname, "Bramble");
    EXPECT_EQ(User().jewel, jewels);
}

TEST_F(NicknamePopupTest, ARenameCostsItsJewelsOrSaysTheyAreShort) {
    User().pvpNickname = "Bramble";
    // One jewel short: the popup stays open and neither name nor jewels change, so the second
    // attempt below can use the same popup.
    User().jewel = Price() - 1;
    Open();
    Play("expect-visible ButtonClose\n expect-hidden GoSetBtn");
    Submit("Thistle", "GoBuyBtn");
    Play("expect-visible UIToastText\n expect-visible UINicknamePopup");
    EXPECT_EQ(User().pvpNickname, "Bramble");
    EXPECT_EQ(User().jewel, Price() - 1);

    User().jewel = Price() + 5;
    Submit("Thistle", "GoBuyBtn");
    Play("expect-hidden UINicknamePopup");
    EXPECT_EQ(User().pvpNickname, "Thistle");
    EXPECT_EQ(User().jewel, 5);
}

}  // namespace

/*
 * Opens the reward popup through the popup manager, fills it by chained setters that end in
 * OnBuild, and then checks by scripted waits, taps and keys when its lines and its button appear.
 * SetUp starts the game for each test, so the popup opens over a running game.
 */
#include "app/GameTest.h"
#include "core/time/TimerManager.h"
#include "flow/ResourceManager.h"
#include "modes/adventure/UIAdventureRewardPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

class AdventureRewardPopupTest : public GameTest {
protected:
    void SetUp() override { Play("start"); }

    static UIAdventureRewardPopup* Open() {
        return UIPopupManager::Instance()
            ->AddPopup<UIAdventureRewardPopup>()
            ->SetTitle("Time away")
            ->SetIcon(ResourceManager::GetSprite("ui_165"));
    }
    // Expected texts come from the game's own time naming in whole minutes: 1800 seconds are 30
    // minutes and 3600 are 60.
    static std::string Minutes(double seconds) {
        return TimerManager::GetTimeName(TimeSpan::FromSeconds(seconds), eTimeFlag::TotalMinute);
    }
};

TEST_F(AdventureRewardPopupTest, TheLinesComeOneByOneAndTheButtonLast) {
    bool isDone = false;
    Open()->SetOfflineSecond(1800, 3600)->OnOkCallback([&] { isDone = true; })->OnBuild();
    // Escape is pressed while the button is still hidden, and the popup must outlast it.
    Play("wait 0.3\n expect-hidden GOButtonFrame\n key escape\n wait 0.3\n expect-visible UIAdventureRewardPopup");
    Play("wait 1\n expect-visible UIINAbility1\n expect-hidden UIINAbility2\n expect-visible GOButtonFrame");
    // The arrow's text-style selector is not drawn.
    Play("expect-text UIINAbility1 " + Minutes(1800) + " ▶ " + Minutes(3600));
    Play("tap GOButtonFrame/Button\n wait 0.5\n expect-hidden UIAdventureRewardPopup");
    EXPECT_TRUE(isDone);
}

TEST_F(AdventureRewardPopupTest, ATurboShowsTheTapAndTheBoosterLines) {
    Open()->SetTurbo(30, 2)->OnBuild();
    Play("wait 1.6\n expect-visible UIINAbility1\n expect-visible UIINAbility2\n expect-visible GOButtonFrame");
}

}  // namespace

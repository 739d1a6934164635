/*
 * Settles the match as the popup opens, then shows either the loss or the victory with its trophy
 * lines. SetVictory has to come before OnEnter, which reads the outcome to choose the panels and
 * to settle. A victory starts two routines side by side, one for the hero and one for the lines,
 * and each raises its own flag when done. EndPvP reads both flags before it unlocks the popup,
 * shows the menu again and leaves the colosseum.
 */
#include "modes/colosseum/result/UIColosseumResultPopup.h"

#include "TableKeys/Sound.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "modes/colosseum/ColosseumRun.h"
#include "modes/colosseum/rules/ColosseumTrophies.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(UIColosseumResultPopup);

using namespace TableKeys;

namespace {

constexpr float kHeroLoopAfterSeconds = 1.3f;
constexpr float kLineGapSeconds = 0.5f;

std::string Plus(int value) {
    return Format("+ {0}", value);
}

void ShowLine(Node* line, Animator* animator) {
    line->SetActive(true);
    animator->Play("Result");
}

}  // namespace

void UIColosseumResultPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("DefaultTxt", DefaultTxt);
    bind.Field("StraightTxt", StraightTxt);
    bind.Field("BlockTxt", BlockTxt);
    bind.Field("WinTxt", WinTxt);
    bind.Field("LoseTxt", LoseTxt);
    bind.Field("WinCountTxt", WinCountTxt);
    bind.Field("GoVictory", GoVictory);
    bind.Field("GoDefeat", GoDefeat);
    bind.Field("GoVictoryTitle", GoVictoryTitle);
    bind.Field("GoDefeatTitle", GoDefeatTitle);
    bind.Field("GoStraight", GoStraight);
    bind.Field("GoBlock", GoBlock);
    bind.Field("DefaultAnim", DefaultAnim);
    bind.Field("StraightAnim", StraightAnim);
    bind.Field("BlockAnim", BlockAnim);
    bind.Field("SkeletonHero", SkeletonHero);
    bind.Action("EndPvP", &UIColosseumResultPopup::EndPvP);
}

UIColosseumResultPopup* UIColosseumResultPopup::SetVictory(bool win) {
    Victory = win;
    return this;
}

// Each entry settles a match, so the popup must be entered once per match. The close lock set here
// holds until EndPvP lifts it, which keeps the player from leaving except by the button.
void UIColosseumResultPopup::OnEnter() {
    UIBasePopup::OnEnter();
    SetCloseLock(true);
    leaving = false;
    for (Animator* line : {DefaultAnim.Get(), StraightAnim.Get(), BlockAnim.Get()}) line->GetNode()->SetActive(false);
    GoVictory->SetActive(Victory);
    GoVictoryTitle->SetActive(Victory);
    GoDefeat->SetActive(!Victory);
    GoDefeatTitle->SetActive(!Victory);
    anim = resultAnim = false;

    const UserData& user = DataManager::UserData();
    // Settle changes the same user record that `user` refers to, so the win streak read below
    // already counts this victory.
    const ColosseumSettlement settled = ColosseumTrophies::Settle(DataManager::UserData(), Victory);
    if (!Victory) {
        LoseTxt->SetText(Format("- {0}", settled.lost));
        SoundManager::OnPlay(Sound_SFXPvPUI3);
        // A defeat starts no routine, so both animation flags stay false; EndPvP looks at them for
        // a victory only.
        return;
    }
    DefaultTxt->SetText(Plus(settled.base));
    StraightTxt->SetText(Plus(settled.streak));
    BlockTxt->SetText(Plus(settled.block));
    WinTxt->SetText("0");
    // The streak line pays for the wins before this one, so a first win would show + 0 and the
    // line is hidden. The opponent's streak pays per two wins, so a streak of 1 is hidden too.
    // Both are set before the routines run, as CorResultAnim reads them to decide which lines to
    // play.
    GoStraight->SetActive(user.pvpWins > 1);
    GoBlock->SetActive(user.pvpAIWins > 1);
    WinCountTxt->SetText(std::to_string(user.pvpWins));
    SoundManager::OnPlay(Sound_SFXPvPUI2);
    Run(CorAnim());
    Run(CorResultAnim(settled.total));
}

Routine UIColosseumResultPopup::CorAnim() {
    SkeletonHero->SetAnimation("hero", false);
    co_await Seconds(kHeroLoopAfterSeconds);
    SkeletonHero->SetAnimation("hero2", true);
    anim = true;
}

// Plays the base line, then the streak and block lines if shown, half a second apart. A hidden
// line takes no time: with neither bonus the count starts after 0.5 seconds, with both after 1.5.
Routine UIColosseumResultPopup::CorResultAnim(int total) {
    ShowLine(DefaultAnim->GetNode(), DefaultAnim.Get());
    co_await Seconds(kLineGapSeconds);
    if (GoStraight->ActiveSelf()) {
        ShowLine(StraightAnim->GetNode(), StraightAnim.Get());
        co_await Seconds(kLineGapSeconds);
    }
    if (GoBlock->ActiveSelf()) {
        ShowLine(BlockAnim->GetNode(), BlockAnim.Get());
        co_await Seconds(kLineGapSeconds);
    }
    // Counts up by one trophy a frame, so a total of 20 takes 20 frames. A total of 0 skips the
    // loop, leaves the "0" set in OnEnter and still releases the button.
    for (int shown = 1; shown <= total; ++shown) {
        WinTxt->SetText(std::to_string(shown));
        co_await NextFrame();
    }
    resultAnim = true;
}

// A victory's button waits for its two animations; a defeat's leads on at once.
void UIColosseumResultPopup::EndPvP() {
    if (leaving || (Victory && !(anim && resultAnim))) return;
    leaving = true;
    SetCloseLock(false);
    UIManager::Instance()->Menu->SetActive(true);
    ColosseumRun::Leave();
}

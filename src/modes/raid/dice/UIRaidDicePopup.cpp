/*
 * Rolls the raid dice and plays the roll. GetDice settles and stores the number at once, a timer
 * then drives OnDiceTick, which flickers random-looking faces, and EndDice shows the stored number
 * and tells the rest of the game. The diceEffect flag marks a roll in progress, and the close lock
 * is held from GetDice to EndDice so that no second roll can begin meanwhile.
 */
#include "modes/raid/dice/UIRaidDicePopup.h"

#include "TableKeys/LogEvent.h"
#include "TableKeys/Sound.h"
#include "core/UtilRandom.h"
#include "core/bus/EventManager.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/AnimationTrack.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "modes/raid/dice/DiceFire.h"
#include "ui/framework/effects/DramaticBurst.h"

REGISTER_COMPONENT(UIRaidDicePopup);

using namespace TableKeys;

namespace {

constexpr int kSureSixAfter = 3;
constexpr int kSix = 6;
// Compared with the count before a roll, whereas kSureSixAfter is compared with the count after
// it. It must stay one less, or the button would promise the six at the wrong roll.
constexpr int kRollsBeforeSureSix = 2;
constexpr float kRollSeconds = 3;
constexpr float kRollTimeScale = 3.5f;
constexpr float kFaceSeconds = 0.1f;
constexpr float kDustScale = 0.5f;
constexpr std::string_view kPlaying = "Playing";
constexpr std::string_view kEnd = "End";

void LogImpression() {
    LogManager::SetEventADImpression(LogData::Create(LogEvent_AD_RaidDice_Impression));
}

}  // namespace

void UIRaidDicePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("skeletonView", skeletonView);
    bind.Field("CurrentDiceText", CurrentDiceText);
    bind.Field("FreeDice", FreeDice);
    bind.Field("AdDice", AdDice);
    bind.Field("MaxDice", MaxDice);
    bind.Field("DisableDice", DisableDice);
    bind.Field("FireFrame", FireFrame);
    bind.Action("OnRandomDiceClick", &UIRaidDicePopup::OnRandomDiceClick);
}

// Draws again until the face changes. A last value of 0, as before the first roll, matches no
// face, so the first draw stands.
int UIRaidDicePopup::GetRandomDiceNum(int last) {
    int face = last;
    while (face == last) face = Util::RandomRange(1, kSix);
    return face;
}

void UIRaidDicePopup::OnEnter() {
    UIBasePopup::OnEnter();
    diceEffect = false;
    skeletonView->SetTimeScale(1);
    skeletonView->SetSkin("default");
    skeletonView->SetAnimation(kPlaying, true);
    CheckDice();
    LogImpression();
    Run(SetFreeze());
}

Routine UIRaidDicePopup::SetFreeze() {
    co_await Frames(2);
    // A roll that starts within these two frames has already lifted the freeze, and freezing now
    // would stop it in mid-air.
    if (!diceEffect) skeletonView->SetFreeze(true);
}

void UIRaidDicePopup::OnRenewal() {
    const UserData& user = DataManager::UserData();
    const int n = user.diceNumber;
    // For a number from 1 to 5 the count picks the button: with a 4 after two rolls, AdDice is
    // hidden and MaxDice shown.
    const bool isSureSix = user.diceCount == kRollsBeforeSureSix;
    CurrentDiceText->SetText(std::to_string(n));
    FreeDice->SetActive(n == 0);
    AdDice->SetActive(n > 0 && n < kSix && !isSureSix);
    MaxDice->SetActive(n < kSix && isSureSix);
    DisableDice->SetActive(n == kSix);
}

void UIRaidDicePopup::OnRandomDiceClick(bool free) {
    // The lock is held during a roll, so taps are ignored until the dice has landed.
    if (IsCloseLock()) return;
    if (free) return GetDice();
    AdsManager::Instance()->ShowRewardVideoAds([this] { GetDice(); }, LogEvent_AD_RaidDice_Watch);
}

// The number is saved before the dice has landed; the faces it shows while rolling are for the eye.
void UIRaidDicePopup::GetDice() {
    SetCloseLock(true);
    diceEffect = true;
    skeletonView->SetFreeze(false);
    skeletonView->SetSkin("default");
    skeletonView->SetAnimation(kPlaying, true);

    UserData& user = DataManager::UserData();
    user.diceCount += 1;
    // Rolls of 2 and 5 bring the count to 2; the third makes it 3 and gives a six without a draw.
    user.diceNumber = user.diceCount >= kSureSixAfter ? kSix : Util::RandomRange(1, kSix);
    // A lucky six clears the count too, not only a sure one.
    if (user.diceNumber == kSix) user.diceCount = 0;

    shownTimeScale = kRollTimeScale;
    sinceFace = 0;
    skeletonView->SetTimeScale(shownTimeScale);
    SoundManager::OnPlay(Sound_SFXUI13, 0, false);
    TimerManager::Instance()
        ->SetTimerRuntime(kTimerKey, 0, kRollSeconds)
        ->AddEvent({this, &UIRaidDicePopup::OnDiceTick})
        ->AddComplete({this, &UIRaidDicePopup::EndDice})
        ->OnBuild();
}

void UIRaidDicePopup::OnDiceTick(double elapsed) {
    if (!diceEffect) return;
    const float frame = Time::DeltaTime();
    // The scale loses 1 each second, so it falls from 3.5 to about 0.5 over the three seconds of
    // the roll. Since sinceFace grows by scaled time, a face lasts about 0.03 seconds at first and
    // about 0.2 at the end.
    shownTimeScale = std::max(shownTimeScale - frame, 0.0f);
    skeletonView->SetTimeScale(shownTimeScale);
    sinceFace += frame * shownTimeScale;
    if (sinceFace <= kFaceSeconds) return;
    // The face comes from the hundredths of the elapsed time: 1.275 seconds gives 127, whose
    // remainder by 6 is 1, so face 2. A repeat of the face on show is redrawn, so that each change
    // can be seen.
    int face = static_cast<int>(elapsed * 100) % kSix + 1;
    if (face == shownFace) face = GetRandomDiceNum(shownFace);
    shownFace = face;
    CurrentDiceText->SetText(std::to_string(face));
    sinceFace = 0;
}

void UIRaidDicePopup::EndDice() {
    diceEffect = false;
    skeletonView->SetTimeScale(1);
    // Midnight during the roll renews the day's dice: the number is gone, and the dice lands blank.
    const int dice = DataManager::UserData().diceNumber;
    skeletonView->SetSkin(dice > 0 ? "Number" + std::to_string(dice) : "default");
    skeletonView->SetAnimation(kEnd, false);
    DramaticLevelup::CallDramatic(CurrentDiceText->GetNode()->Position());
    ShowDust();
    CheckDice();
    // Replaces the last flickered face with the stored number and picks the buttons for the next
    // roll.
    OnRenewal();
    SetCloseLock(false);
    // The lobby beneath answers this by redrawing its own number and flame.
    EventManager::Instance()->OnEvent(eMessage::OnRaidDice);
    LogImpression();
}

void UIRaidDicePopup::ShowDust() {
    Node* dice = skeletonView->GetNode();
    auto* dust = SpawnManager::EffectPool()->Spawn<Skeleton>("SkeletonEffect_Dust", dice);
    if (!dust) return;
    Util::TransformIdentityLocal(dice, dust->GetNode(), {}, 0, Vec2(kDustScale));
    TrackEntry* puff = dust->SetAnimation("animation", false);
    TrackEntry* rest = dust->AddEmptyAnimation();
    if (!puff || !rest) return;
    // The empty animation is queued behind the puff, so its completion marks the end of the
    // effect. The node is held as a Ref and tested first, as it may be gone by then.
    rest->Complete.Add([node = Ref<Node>(dust->GetNode())] {
        if (node) SpawnManager::EffectPool()->Despawn(node);
    });
}

void UIRaidDicePopup::CheckDice() {
    DiceFire::Show(GoFire, FireFrame, DataManager::UserData().diceNumber);
}

void UIRaidDicePopup::OnLeave() {
    UIBasePopup::OnLeave();
    // The timer calls back into this popup, so it must not run on after the popup has closed. The
    // number is already stored, and stopping here does not lose it.
    TimerManager::Instance()->StopTimer(kTimerKey);
}

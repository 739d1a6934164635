/*
 * Runs the rival search as routines side by side, all started in OnEnter. Four of them are show:
 * the circling search image, the tips, the attacks and the belt parade. CorMatching alone decides
 * the outcome: it draws one table row, dresses the rival's heroes in the user data from it, and
 * finishes in OnMatched when the time is up or in OnDisconnected when the device goes offline. The
 * show has no end of its own, so OnLeave must kill the tweens as well as the routines.
 */
#include "modes/colosseum/matching/UIColosseumMatchingPopup.h"

#include <cmath>

#include "TableKeys/Define.h"
#include "battle/units/ItemAttacher.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/states/GameStateManager.h"
#include "modes/colosseum/ColosseumRun.h"
#include "modes/colosseum/ready/UIColosseumReadyPopup.h"
#include "modes/colosseum/rules/ColosseumOpponent.h"
#include "progression/skins/SkinLooks.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/UIOptionPopup.h"

REGISTER_COMPONENT(UIColosseumMatchingPopup);

using namespace TableKeys;

namespace {

// Radians per second, since the angle goes straight into cos and sin: at 5 a full circle takes
// about 1.26 seconds.
constexpr float kCircleSpeed = 5;
constexpr float kCircleRadius = 50;
constexpr int kTipCount = 11;
constexpr std::string_view kTipPrefix = "PvPTip";
constexpr float kAttackEverySeconds = 2;
constexpr float kBeltSpeed = 4;
constexpr float kGearSecondsPerTurn = 3;
// The four parade values belong together: 4000 units in 16 seconds is 250 units a second, so a gap
// of 2 seconds puts the heroes 500 units apart. Changing one of them changes the spacing.
constexpr float kParadeStartX = -1000;
constexpr float kParadeEndX = 3000;
constexpr float kParadeSeconds = 16;
constexpr float kParadeGapSeconds = 2;

// Builds a table key with the class number in the middle: "2020", class 3 and "0001" give
// "202030001".
std::string Keyed(std::string_view prefix, eClassType classType, std::string_view suffix) {
    return std::string(prefix) + std::to_string(static_cast<int>(classType)) + std::string(suffix);
}

}  // namespace

void UIColosseumMatchingPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("SearchImg", SearchImg);
    bind.Field("TransformGear", TransformGear);
    bind.Field("LeftBelt", LeftBelt);
    bind.Field("RightBelt", RightBelt);
    bind.Field("Skeletons", Skeletons);
    bind.Field("DescTxt", DescTxt);
}

// Each lookup that fails returns before anything is changed, so the hero keeps the look it had.
// The attacher is given the character's resource first and the two items of the class after it.
void UIColosseumMatchingPopup::SetFactoryData(const FactoryLineData* line, Skeleton& skeleton,
                                              UICharacterItemAttacher& attacher) {
    if (!line) return;
    const auto* costume = DataManager::GetTableSkinItemData(Keyed("2020", line->classType, "0001"));
    if (!costume) return;
    const auto* resource = DataManager::GetResourceCharacterData(costume->resourceKey);
    if (!resource) return;
    ShowCostume(skeleton, *costume);
    attacher.OnEnter(resource);
    attacher.EquipItem(ItemData(Keyed("2010", line->classType, "0001")));
    attacher.EquipItem(ItemData(Keyed("2010", line->classType, "0002")));
}

void UIColosseumMatchingPopup::OnEnter() {
    UIBasePopup::OnEnter();
    GameData& game = DataManager::GameData();
    for (int i = 0; i < std::ssize(Skeletons); ++i) {
        Skeleton& skeleton = *Skeletons[i];
        Node* hero = skeleton.GetNode();
        hero->SetLocalPosition({kParadeStartX, hero->LocalPosition().y});
        // Class values start at 1 and the list at 0, so Skeletons must stay in class order: entry
        // 0 shows class 1. A class without a line still walks in the parade, only undressed by
        // this code.
        const auto line = game.GetFactoryLineData(static_cast<eClassType>(i + 1));
        if (auto* attacher = hero->GetComponent<UICharacterItemAttacher>())
            SetFactoryData(line.get(), skeleton, *attacher);
        skeleton.SetAnimation("idle", true);
    }
    Run(CorCircle());
    Run(CorTips());
    Run(CorAttack());
    Run(CorParade());
    Run(CorMatching());
}

// The gears and heroes move on tweens that loop forever and are not part of the routines, so
// KillRoutines alone would leave them running. They are killed by the same nodes CorParade started
// them on.
void UIColosseumMatchingPopup::OnLeave() {
    UIBasePopup::OnLeave();
    for (const auto& gear : TransformGear) Tweens::Kill(gear.Get());
    for (const auto& skeleton : Skeletons) Tweens::Kill(skeleton->GetNode());
    SetBeltSpeed(0);
    KillRoutines();
}

// The belts get opposite signs and so scroll in opposite directions; 0 stops both.
void UIColosseumMatchingPopup::SetBeltSpeed(float speed) {
    LeftBelt->SetScrollSpeed({speed, 0});
    RightBelt->SetScrollSpeed({-speed, 0});
}

// Sets the position outright each frame, so the image circles its parent's origin, wherever it was
// laid out. Scaling by the frame time keeps the speed the same at any frame rate.
Routine UIColosseumMatchingPopup::CorCircle() {
    float angle = 0;
    while (true) {
        angle += kCircleSpeed * Time::DeltaTime();
        SearchImg->GetNode()->SetLocalPosition({std::cos(angle) * kCircleRadius, std::sin(angle) * kCircleRadius});
        co_await NextFrame();
    }
}

Routine UIColosseumMatchingPopup::CorTips() {
    const float every = DataManager::GetDefineValue(Define_PVP_TIP_TIME);
    while (true) {
        // Each draw is independent of the last, so the same tip may come up twice in a row.
        DescTxt->SetText(
            LocalizeManager::Localize(std::string(kTipPrefix) + std::to_string(Random::Range(1, kTipCount + 1))));
        co_await Seconds(every);
    }
}

Routine UIColosseumMatchingPopup::CorAttack() {
    while (true) {
        co_await Seconds(kAttackEverySeconds);
        for (const auto& skeleton : Skeletons) {
            // The attack plays once and idle is queued behind it; without the queued idle the hero
            // would have no looping animation to return to.
            skeleton->SetAnimation("attack", false);
            skeleton->AddAnimation("idle", true);
        }
    }
}

Routine UIColosseumMatchingPopup::CorParade() {
    SetBeltSpeed(kBeltSpeed);
    for (const auto& gear : TransformGear) {
        // A relative full turn ends at the angle it began with, so the endless linear loop shows
        // no jump.
        Tweens::Rotate(gear.Get(), -360, kGearSecondsPerTurn).SetRelative().SetEase(Ease::Linear).SetLoops(-1);
    }
    for (const auto& skeleton : Skeletons) {
        Tweens::LocalMoveX(skeleton->GetNode(), kParadeEndX, kParadeSeconds).SetEase(Ease::Linear).SetLoops(-1);
        // Waiting inside the loop staggers the heroes: the first sets off at once, the second
        // after 2 seconds, the third after 4.
        co_await Seconds(kParadeGapSeconds);
    }
}

Routine UIColosseumMatchingPopup::CorMatching() {
    UserData& user = DataManager::UserData();
    const auto& span = DataManager::GetDefineValueList(Define_PVP_MATCHING_TIME);
    // The length is drawn once per search, between the first two values of the define. With fewer
    // than two values it is 0 and the first pass already ends the search.
    const float searching = span.size() >= 2 ? Random::Range(span[0], span[1]) : 0;
    float elapsed = 0;
    int dressed = 0;
    const TablePvPRatingData* row = ColosseumOpponent::DrawTeam(user);
    while (true) {
        // The time is tested first: a connection lost in the frame in which the rival is found does not stop it.
        if (elapsed >= searching) co_return OnMatched();
        if (!Device::Current().IsOnline()) co_return OnDisconnected();
        elapsed += Time::DeltaTime();
        // One hero a frame spreads the work, so a team of three needs three passes before the time
        // runs out. Without a row no hero is dressed, but the search still runs to its end.
        if (row && dressed < std::ssize(user.pvpAIHero)) ColosseumOpponent::Dress(*user.pvpAIHero[dressed++], *row);
        co_await NextFrame();
    }
}

// Closing kills this popup's routines, so the close waits for the next frame, outside the search that asks for it.
void UIColosseumMatchingPopup::OnDisconnected() {
    // The routine belongs to the popup manager, so it outlives this popup's KillRoutines. The
    // popup is passed as a parameter because a coroutine keeps its parameters, while a capture
    // would die with the temporary lambda.
    UIPopupManager::Instance()->Run([](Ref<UIColosseumMatchingPopup> popup) -> Routine {
        co_await NextFrame();
        if (popup) popup->ClosePopup();
        UIPopupManager::Instance()->AddPopup<UINotConnectPopup>()->OnBuild();
    }(this));
}

// The ticket is spent and saved before the fade: quitting from here on loses it, and nothing more.
void UIColosseumMatchingPopup::OnMatched() {
    ColosseumOpponent::OnMatchMade(DataManager::UserData());
    DataManager::SaveData(0);
    // The ready popup is opened last, since ClearPopup before it would otherwise take it away too.
    // The callback captures nothing, so it does not depend on this popup still existing.
    ColosseumRun::Fade([] {
        UIPopupManager::Instance()->ClearPopup();
        GameStateManager::Instance()->OnChangeState(eGameState::Colosseum);
        UIPopupManager::Instance()->SetPopup<UIColosseumReadyPopup>()->OnBuild();
    });
}

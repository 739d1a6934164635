/*
 * Shows how a raid run ended and plays the gains in as a timed sequence. Chained setters fill the
 * gain lines and the callbacks, while the outcome, level and dice bonus are read from the shared
 * GameData and UserData. Initialize hides the frames, OnEnter sizes the panel by the outcome, and
 * OnRenewal picks the buttons and starts the matching routine. That routine brings up the frame,
 * the lines and at last the buttons, whose presses go through Invoke.
 */
#include "modes/raid/result/UIRaidResultPopup.h"

#include "TableKeys/Localize.h"
#include "core/UtilText.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/user/eCoinType.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "modes/raid/tickets/UIRaidTicket.h"
#include "ui/framework/widgets/UIItemIconNText.h"

REGISTER_COMPONENT(UIRaidResultPopup);

namespace {

// Both outcomes share the width of 820; the loss is 238 taller and is the one that also shows
// SceneObjectDescription.
constexpr Vec2 kLayoutSuccess{820, 428};
constexpr Vec2 kLayoutFail{820, 666};
// On a win the buttons come after 1.3 + 0.35 + 0.2 = 1.85 seconds, plus 0.1 for each line
// revealed, so four lines make it 2.25. A loss skips the hero's 1.3 and starts from 0.55.
constexpr float kHeroSeconds = 1.3f;
constexpr float kFrameSeconds = 0.35f;
constexpr float kLineSeconds = 0.1f;
constexpr float kButtonsSeconds = 0.2f;
// The two slots of UIINFirstClear, which holds the bonus goods and the bonus jewels on one line.
constexpr int kBonusGoods = 0;
constexpr int kBonusJewels = 1;

std::string CountText(int count) {
    return Format("x{0}", count);
}

std::string LevelText(int level) {
    return Format(LocalizeManager::Localize(TableKeys::Localize_Popup31), level);
}

}  // namespace

void UIRaidResultPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("SkeletonView", SkeletonView);
    bind.Field("TextLevelSuccess", TextLevelSuccess);
    bind.Field("TextLevelFail", TextLevelFail);
    bind.Field("TextButtonNextLevel", TextButtonNextLevel);
    bind.Field("DiceNumber", DiceNumber);
    bind.Field("RectLayout", RectLayout);
    bind.Field("MainFrame", MainFrame);
    bind.Field("UIINGold", UIINGold);
    bind.Field("UIINRaidJewel", UIINRaidJewel);
    bind.Field("UIINRaidStageGoods", UIINRaidStageGoods);
    bind.Field("UIINFirstClear", UIINFirstClear);
    bind.Field("SceneObjectResultSuccessFrame", SceneObjectResultSuccessFrame);
    bind.Field("SceneObjectResultFailFrame", SceneObjectResultFailFrame);
    bind.Field("SceneObjectButtonFrame", SceneObjectButtonFrame);
    bind.Field("SceneObjectTicket", SceneObjectTicket);
    bind.Field("SceneObjectDescription", SceneObjectDescription);
    bind.Field("RaidTicket", RaidTicket);
    bind.Field("SceneObjectRetryButton", SceneObjectRetryButton);
    bind.Field("SceneObjectButtonNextLevel", SceneObjectButtonNextLevel);
    bind.Action("OnNextClick", &UIRaidResultPopup::OnNextClick);
    bind.Action("OnRetryClick", &UIRaidResultPopup::OnRetryClick);
    bind.Action("OnExitClick", &UIRaidResultPopup::OnExitClick);
}

// A count of zero or less leaves the line untouched, as in the setters below, so a caller may pass
// every gain without testing it first. Returning this in both cases keeps the chain going.
UIRaidResultPopup* UIRaidResultPopup::SetGold(const Infinite& count) {
    if (count <= Infinite(0)) return this;
    UIINGold->SetImage(ResourceManager::GetSprite(eCoinType::Gold));
    UIINGold->SetText("x" + Util::GetCurrencyText(count, 0));
    UIINGold->SetShow();
    return this;
}

UIRaidResultPopup* UIRaidResultPopup::SetRaidJewel(int count) {
    if (count <= 0) return this;
    UIINRaidJewel->SetImage(ResourceManager::GetSprite(eCoinType::RaidJewel));
    UIINRaidJewel->SetText(CountText(count));
    UIINRaidJewel->SetShow();
    return this;
}

UIRaidResultPopup* UIRaidResultPopup::SetRaidGoods(eCoinType coinType, int count) {
    if (count <= 0) return this;
    // The bonus is read when the setter runs, not passed in: a count of 10 with a dice number of 3
    // reads x13 (10+3). So count must come without the bonus, or it would be shown twice. A count
    // of 0 has already returned, so the bonus never shows alone.
    const int dice = DataManager::UserData().diceNumber;
    UIINRaidStageGoods->SetImage(ResourceManager::GetSprite(coinType));
    UIINRaidStageGoods->SetText(Format("x{0} <size=26>({1}+{2})</size>", count + dice, count, dice));
    UIINRaidStageGoods->SetShow();
    return this;
}

// Shares its line with SetBonusJewel. Each fills only its own slot and calls SetShow itself, so
// either one works without the other and their order does not matter.
UIRaidResultPopup* UIRaidResultPopup::SetBonusGoods(eCoinType coinType, int count) {
    if (count <= 0) return this;
    UIINFirstClear->SetImage(kBonusGoods, ResourceManager::GetSprite(coinType));
    UIINFirstClear->SetText(kBonusGoods, CountText(count));
    UIINFirstClear->SetShow();
    return this;
}

UIRaidResultPopup* UIRaidResultPopup::SetBonusJewel(int count) {
    if (count <= 0) return this;
    UIINFirstClear->SetImage(kBonusJewels, ResourceManager::GetSprite(eCoinType::Jewel));
    UIINFirstClear->SetText(kBonusJewels, CountText(count));
    UIINFirstClear->SetShow();
    return this;
}

UIRaidResultPopup* UIRaidResultPopup::OnNextCallback(Callback callback) {
    onNextCallback = std::move(callback);
    return this;
}

UIRaidResultPopup* UIRaidResultPopup::OnRetryCallback(Callback callback) {
    onRetryCallback = std::move(callback);
    return this;
}

UIRaidResultPopup* UIRaidResultPopup::OnExitCallback(Callback callback) {
    onExitCallback = std::move(callback);
    return this;
}

// A copy runs, since the callback clears its own field.
void UIRaidResultPopup::Invoke(const Callback& callback) {
    // An unset callback is empty and tests false, so a press without one, or a second press after
    // the field was cleared, does nothing.
    if (Callback run = callback) run(this);
}

void UIRaidResultPopup::Initialize() {
    UIBasePopup::Initialize();
    UIINGold->Inits();
    UIINRaidJewel->Inits();
    UIINRaidStageGoods->Inits();
    UIINFirstClear->Inits();
    // Each of these is switched on again by the routines below. Both outcome frames start hidden,
    // so the routine that runs needs to turn on only its own and never has to hide the other.
    for (Node* node : {MainFrame.Get(), SceneObjectResultSuccessFrame.Get(), SceneObjectResultFailFrame.Get(),
                       SceneObjectButtonFrame.Get(), SceneObjectTicket.Get(), SceneObjectDescription.Get()}) {
        node->SetActive(false);
    }
}

void UIRaidResultPopup::OnEnter() {
    UIBasePopup::OnEnter();
    isCloseLock = true;
    const bool isSuccess = DataManager::GameData().RaidBossState == eBossState::Success;
    RectLayout->SetSizeDelta(isSuccess ? kLayoutSuccess : kLayoutFail);
    DiceNumber->SetText(Format("+ {0}", DataManager::UserData().diceNumber));
}

void UIRaidResultPopup::OnRenewal() {
    RaidTicket->OnEnter();
    RaidTicket->SetAddButtonActive(false);
    const int level = DataManager::GameData().CurrentRaidLevel;
    // Both texts are set whatever the outcome; only the one in the frame that gets switched on is
    // seen.
    TextLevelSuccess->SetText(LevelText(level));
    TextLevelFail->SetText(LevelText(level));

    switch (DataManager::GameData().RaidBossState) {
        case eBossState::Success:
            SceneObjectRetryButton->SetActive(false);
            SceneObjectButtonNextLevel->SetActive(true);
            // The button names the level after the one just played: a win at level 7 titles the
            // popup with 7 and offers 8.
            TextButtonNextLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Popup131), level + 1));
            Run(CorAnimSuccess(), "RaidResult");
            break;
        case eBossState::Fail:
            SceneObjectRetryButton->SetActive(true);
            SceneObjectButtonNextLevel->SetActive(false);
            Run(CorAnimFail(), "RaidResult");
            break;
        default: break;
    }
}

// Goes through the gains in a fixed order. Only a line whose Dramatic returns true costs the
// pause, so a line that answers false leaves no gap in the rhythm. The casts give the list one
// element type, as it mixes single lines with the double one.
Routine UIRaidResultPopup::RevealLines() {
    for (UIRevealLine* line :
         {static_cast<UIRevealLine*>(UIINGold.Get()), static_cast<UIRevealLine*>(UIINRaidJewel.Get()),
          static_cast<UIRevealLine*>(UIINRaidStageGoods.Get()), static_cast<UIRevealLine*>(UIINFirstClear.Get())}) {
        if (line->Dramatic()) co_await Seconds(kLineSeconds);
    }
}

Routine UIRaidResultPopup::CorAnimSuccess() {
    SceneObjectResultSuccessFrame->SetActive(true);
    SkeletonView->SetAnimation("hero", false);
    // The hero has the screen alone for this time; the main frame with the gains comes up only
    // when the second animation takes over.
    co_await Seconds(kHeroSeconds);
    SkeletonView->SetAnimation("hero2", true);
    MainFrame->SetActive(true);
    co_await Seconds(kFrameSeconds);
    // Awaited, not just started: the buttons stay hidden until the last line is out, so the player
    // cannot press on before the gains are shown.
    co_await RevealLines();
    co_await Seconds(kButtonsSeconds);
    SceneObjectTicket->SetActive(true);
    SceneObjectButtonFrame->SetActive(true);
}

// Follows the order of the win without the hero's entry, and ends with the description that only a
// loss shows.
Routine UIRaidResultPopup::CorAnimFail() {
    SceneObjectResultFailFrame->SetActive(true);
    MainFrame->SetActive(true);
    co_await Seconds(kFrameSeconds);
    co_await RevealLines();
    co_await Seconds(kButtonsSeconds);
    SceneObjectButtonFrame->SetActive(true);
    SceneObjectTicket->SetActive(true);
    SceneObjectDescription->SetActive(true);
}

void UIRaidResultPopup::OnLeave() {
    UIBasePopup::OnLeave();
    // OnRenewal enters the ticket display by hand, so leaving it has to be passed on by hand too.
    RaidTicket->OnLeave();
}

void UIRaidResultPopup::OnEvent(EventMessage& message) {
    if (message.Id() == eMessage::OnRaidTicketPurchase) RaidTicket->OnEnter();
}

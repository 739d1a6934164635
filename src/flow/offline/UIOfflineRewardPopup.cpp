/*
 * Shows the offline earnings row by row and settles the gold that is owed for them. The setters
 * fill the rows and remember the amounts, OnEnter locks the popup, and CorReveal brings in the
 * rows and at last the buttons. Both buttons end in Collect, which pays, unlocks, closes and sends
 * icons flying. The flag isOwing is shared by Collect and OnLeave: whichever comes first clears it
 * and pays, so the other finds nothing to do.
 */
#include "flow/offline/UIOfflineRewardPopup.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/UtilText.h"
#include "core/bus/EventManager.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/user/OfflineRewardDue.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "factory/merge/collection/UIMergeStoneFrame.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/states/GameStateManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/framework/widgets/UIItemIconNText.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"
#include "ui/screens/main/UIStateTab.h"
#include "ui/screens/world/UIStageStateWorld.h"
#include "ui/screens/world/UIStageWorldBattle.h"

REGISTER_COMPONENT(UIOfflineRewardPopup);

namespace {

constexpr std::string_view kRevealTag = "Reveal";
constexpr float kRevealSeconds = 0.35f;
constexpr float kHeight = 997;
constexpr float kHeightWithStones = 1412;
constexpr int kFewestCoins = 10;
constexpr int kMostCoins = 19;
constexpr int kMostPieces = 30;
constexpr Vec2 kIconSize{85};

// The first icon carries the action.
void Fly(eCoinType coin, int count, Vec2 start, Node* target, const Method::FunctionVoid& onArrival = {}) {
    // A count of zero or less spawns nothing, and then onArrival does not run either.
    for (int i = 0; i < count; ++i) {
        UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), coin, target->Position(), start,
                                                  false)
            ->SetBezier(true, eBezierDirection::Random)
            ->SetSpeed(Random::Range(1.0f, 1.5f))
            ->SetStartSpriteSize(kIconSize)
            ->SetEndEvent(onArrival, i == 0)
            ->OnBuild();
    }
}

void RenewGold() {
    EventManager::Instance()->OnEvent(eMessage::OnRenewalWorldGold);
    EventManager::Instance()->OnEvent(eMessage::OnRenewalWorldGoldEffect);
}

// The gold is paid already: the coins only show it on its way, and the counter moves when the first one lands.
void EndDramatic(Vec2 start, const Infinite& gold, int pieces) {
    const auto* world = dynamic_cast<UIStageStateWorld*>(GameStateManager::Instance()->CurrentUIStageState());
    // Outside the world screen there is no gold counter to fly to, so it is renewed at once and no
    // icons appear, neither coins nor pieces.
    if (!world) return RenewGold();

    if (gold > 0)
        Fly(eCoinType::Gold, Random::Range(kFewestCoins, kMostCoins + 1), start, world->Battle->OffsetGold, RenewGold);
    // The icons are only a token of the amount: 200 pieces send 30 icons, 12 send 12, and none
    // send none.
    Node* mergeTab = UIManager::Instance()->State->GetToggledObject(eGameState::Merge)->GetNode();
    Fly(eCoinType::NormalPiece, std::min(pieces, kMostPieces), start, mergeTab);
}

// A null icon leaves the line's image as it is, which the stage line relies on.
void Fill(UIItemIconNText& line, const Sprite* icon, std::string_view text) {
    if (icon) line.SetImage(icon);
    line.SetText(text);
    line.SetShow();
}

}  // namespace

void UIOfflineRewardPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("UIITStage", UIITStage);
    bind.Field("UIITTime", UIITTime);
    bind.Field("UIITGold", UIITGold);
    bind.Field("UIITPiece", UIITPiece);
    bind.Field("SliderTime", SliderTime);
    bind.Field("TextTime", TextTime);
    bind.Field("GoButtonFrame", GoButtonFrame);
    bind.Field("GoButtonOk", GoButtonOk);
    bind.Field("GoButtonAds", GoButtonAds);
    bind.Field("GoMaxStage", GoMaxStage);
    bind.Field("GoAdsInfo", GoAdsInfo);
    bind.Field("StoneScrollFrame", StoneScrollFrame);
    bind.Action("OnOkClick", &UIOfflineRewardPopup::OnOkClick);
    bind.Action("OnAdsClick", &UIOfflineRewardPopup::OnAdsClick);
}

// Has to run before the setters: it zeroes the amounts and clears isOwing, so a SetGold made
// earlier would be forgotten. The slider and the button frame stay hidden until CorReveal reaches
// them.
void UIOfflineRewardPopup::Initialize() {
    UIBasePopup::Initialize();
    for (UIItemIconNText* line : {UIITStage, UIITTime, UIITGold, UIITPiece}) line->Inits();
    StoneScrollFrame->Inits();
    SliderTime->SetActive(false);
    GoButtonFrame->SetActive(false);
    gold = 0;
    piece = 0;
    isOwing = false;
    LogManager::SetEventADImpression(LogData::Create(TableKeys::LogEvent_AD_Offiline_Impression));
}

UIOfflineRewardPopup* UIOfflineRewardPopup::SetStage(int prevStage, int curStage) {
    Fill(*UIITStage, nullptr,
         Format(LocalizeManager::Localize(TableKeys::Localize_OfflineStages), prevStage, curStage));
    return this;
}

UIOfflineRewardPopup* UIOfflineRewardPopup::SetTime(TimeSpan span) {
    const auto most = TimeSpan::FromSeconds(GameData_User_Extensions::GetMaxOfflineSecond(DataManager::UserData()));
    Fill(*UIITTime, ResourceManager::GetSprite(eAbilityType::time),
         LocalizeManager::Localize(TableKeys::Localize_Popup70));
    // The bar shows the share of the longest time that counts: 90 minutes of at most 360 fill it
    // to 0.25.
    SliderTime->SetValue(static_cast<float>(span.TotalMinutes() / most.TotalMinutes()));
    TextTime->SetText(
        Format("{0:0} / {1}", span.TotalMinutes(), TimerManager::GetTimeName(most, eTimeFlag::TotalMinute, 1)));
    return this;
}

UIOfflineRewardPopup* UIOfflineRewardPopup::SetGold(const Infinite& amount) {
    gold = amount;
    // Set even for an amount of zero. The amount itself is kept for show; the payment goes through
    // OfflineRewardDue, which is handed the user and not this figure.
    isOwing = true;
    Fill(*UIITGold, ResourceManager::GetSprite(eCoinType::Gold), Util::GetCurrencyText(gold, 0));
    return this;
}

UIOfflineRewardPopup* UIOfflineRewardPopup::SetPiece(int count) {
    // Without pieces the row is never filled, and piece keeps the 0 from Initialize, so no icons
    // fly on collecting.
    if (count <= 0) return this;
    piece = count;
    Fill(*UIITPiece, ResourceManager::GetSprite(eCoinType::NormalPiece), ToText(piece));
    return this;
}

UIOfflineRewardPopup* UIOfflineRewardPopup::SetMaxStage(bool isMax) {
    GoMaxStage->SetActive(isMax);
    return this;
}

void UIOfflineRewardPopup::OnEnter() {
    UIBasePopup::OnEnter();
    // Holds until Collect releases it, so that the player has to choose one of the two buttons.
    SetCloseLock(true);
    // The taller frame and the stone list go together, as both depend on the automata being
    // unlocked.
    const bool hasStones = ContentUnlockManager::Instance()->IsContentUnlockable(eContentUnlock::AutoMerge);
    AnimatorMainFrame->GetNode()->SetHeight(hasStones ? kHeightWithStones : kHeight);
    if (hasStones) StoneScrollFrame->SetShow();
    const auto& package = DataManager::GameData().ShopOfflinePackageData;
    // Shown only when the package exists and can't be bought at present; a missing package hides
    // the note too.
    GoAdsInfo->SetActive(package && !ShopPackageDataExtensions::IsPurchasable(*package));
}

void UIOfflineRewardPopup::OnRenewal() {
    StoneScrollFrame->OnEnter();
}

void UIOfflineRewardPopup::OnEnterComplete() {
    // Started under a tag, by which OnLeave can stop it when the popup goes away in the middle of
    // the reveal.
    Rerun(CorReveal(), kRevealTag);
}

void UIOfflineRewardPopup::OnLeave() {
    UIBasePopup::OnLeave();
    KillRoutines(kRevealTag);
    // Swept away with the others, by a screen that knows nothing of it: the gold is paid once, without a video.
    if (std::exchange(isOwing, false)) {
        OfflineRewardDue::PayLatest(DataManager::UserData());
        RenewGold();
    }
}

Routine UIOfflineRewardPopup::CorReveal() {
    if (UIITStage->Dramatic()) co_await Seconds(kRevealSeconds);
    if (UIITGold->Dramatic()) co_await Seconds(kRevealSeconds);
    if (UIITPiece->Dramatic()) co_await Seconds(kRevealSeconds);
    if (StoneScrollFrame->Dramatic()) co_await Seconds(kRevealSeconds);
    if (UIITTime->Dramatic()) {
        // The slider is a node of its own beside the time row, so it has to be switched on
        // together with it.
        SliderTime->SetActive(true);
        co_await Seconds(kRevealSeconds);
    }
    co_await Seconds(kRevealSeconds);
    // Comes last, so nothing can be collected before the whole reward has been seen.
    GoButtonFrame->SetActive(true);
}

void UIOfflineRewardPopup::OnOkClick() {
    Collect(GoButtonOk, onOkCallback, false);
}

void UIOfflineRewardPopup::OnAdsClick() {
    // Runs when the ads manager calls back. Until then the popup stays locked and the gold stays
    // owed.
    const auto collectTwice = [this] {
        GameStateManager::Instance()->OnRenewal(eGameState::World);
        Collect(GoButtonAds, onConsumCallback, true);
    };
    AdsManager::Instance()->ShowRewardVideoAds(collectTwice, TableKeys::LogEvent_AD_Offiline_Watch);
}

// The order matters. The button's position and the amounts are taken while the popup is still up,
// and isOwing is cleared before closing, or OnLeave would pay a second time. The lock must go
// before CloseThen. The icons start last, from the local copies. A repeated call finds zero
// amounts and a cleared flag, and so pays nothing.
void UIOfflineRewardPopup::Collect(Node* button, PopupAction& action, bool isAds) {
    const Vec2 start = button->Position();
    const Infinite earnedGold = std::exchange(gold, {});
    const int earnedPieces = std::exchange(piece, 0);
    if (std::exchange(isOwing, false)) OfflineRewardDue::PayLatest(DataManager::UserData(), isAds ? 2 : 1);
    SetCloseLock(false);
    CloseThen(action);
    EndDramatic(start, earnedGold, earnedPieces);
}

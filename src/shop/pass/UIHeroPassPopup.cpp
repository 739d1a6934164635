/*
 * Shows the season's pass as a scrolled list of pooled cards under a progress bar, and runs the
 * "get all" flow. Entering fills the pass list if it is empty, starts the countdown, builds the
 * cards and scrolls to the player's level. ReflashCard rebuilds the cards and OnRenewal redraws
 * the bar and buttons; the two are called together after a claim or a purchase, since neither
 * covers the other. Claiming goes through HeroPassClaims, then the reward reveal, then the box if
 * one is due.
 */
#include "shop/pass/UIHeroPassPopup.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "core/UtilText.h"
#include "core/bus/EventMessage.h"
#include "core/pools/SpawnManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/pass/PassData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "shop/pass/HeroPassBox.h"
#include "shop/pass/HeroPassClaims.h"
#include "shop/pass/UIHeroPassCard.h"
#include "shop/pass/UIHeroPassPurchasePopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"
#include "ui/framework/toasts/UIToastManager.h"

REGISTER_COMPONENT(UIHeroPassPopup);

using namespace TableKeys;

namespace {
constexpr std::string_view kGetAllWithPass = "ui_7";
constexpr std::string_view kGetAllWithoutPass = "ui_37";

std::string SeasonName() {
    return Format(LocalizeManager::Localize(Localize_Colosseum7), DataManager::UserData().PassSeason);
}
}  // namespace

UIHeroPassPopup* UIHeroPassPopup::Open(PopupAction onClose) {
    auto* popup = UIPopupManager::Instance()->SetPopup<UIHeroPassPopup>();
    popup->OnCloseCallback(std::move(onClose))->OnBuild();
    return popup;
}

void UIHeroPassPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("passCardRoot", passCardRoot);
    bind.Field("GetAllBtn", GetAllBtn);
    bind.Field("PassbuyBtn", PassbuyBtn);
    bind.Field("PassCellBtn", PassCellBtn);
    bind.Field("GoPassbuy", GoPassbuy);
    bind.Field("TitleTxt", TitleTxt);
    bind.Field("FillImg", FillImg);
    bind.Field("FiiTxt", FiiTxt);
    bind.Field("LvTxt", LvTxt);
    bind.Field("TimeTxt", TimeTxt);
    bind.Field("ScrollRect", ScrollRect);
    bind.Field("GoNextFrame", GoNextFrame);
    bind.Value("cardStep", cardStep);
    bind.Action("OnPurchaseClick", &UIHeroPassPopup::OnPurchaseClick);
    bind.Action("OnGetAllRewardClick", &UIHeroPassPopup::OnGetAllRewardClick);
}

void UIHeroPassPopup::OnEnter() {
    UIBasePopup::OnEnter();
    GameData& game = DataManager::GameData();
    // This must come before ReflashCard, which makes one card per row and would show nothing for
    // an empty list.
    if (game.userData.passDataList.empty()) game.ResetPassReward();
    TitleTxt->SetText(LocalizeManager::Localize(Localize_Colosseum4) + " " + SeasonName());
    StartSeasonTimer();
    ReflashCard();
    ScrollToPassLevel();
}

void UIHeroPassPopup::StartSeasonTimer() {
    // The time left is read once and the timer's elapsed seconds are taken from it, so the label
    // counts down without asking for the season's end again; max keeps it from going below zero.
    const double seconds = HeroPassClaims::SecondsToSeasonEnd(UtilTime::Now());
    TimerManager::Instance()
        ->SetTimerRealtime(TIMER_KEY, UtilTime::Now(), seconds)
        ->AddEvent([self = Ref(this), seconds](double elapsed) {
            if (self) self->TimeTxt->SetText(Util::GetTimeThirdText(std::max(seconds - elapsed, 0.0)));
        })
        ->OnBuild();
}

void UIHeroPassPopup::OnLeave() {
    TimerManager::Instance()->StopTimer(TIMER_KEY);
    UIBasePopup::OnLeave();
}

void UIHeroPassPopup::ReflashCard() {
    // The exchange empties cardList before the cards go back to the pool, so CreateCard starts
    // from a clean list and no card is returned twice.
    for (const auto& card : std::exchange(cardList, {})) {
        if (card) SpawnManager::UIPool()->Despawn(card->GetNode());
    }
    CreateCard();
}

void UIHeroPassPopup::CreateCard() {
    for (const auto& row : DataManager::UserData().passDataList) {
        auto* card = SpawnManager::UIPool()->Spawn<UIHeroPassCard>(UIHeroPassCard::PoolItem, passCardRoot.Get());
        // Without a card from the pool the list ends early, with the cards made so far kept.
        if (!card) break;
        Node* node = card->GetNode();
        // A pooled node may carry the transform of its last use, so position, rotation and scale
        // are set anew.
        node->SetLocalPosition({});
        node->SetLocalRotation(0);
        node->SetLocalScale(1);
        card->OnEnter(row);
        cardList.emplace_back(card);
    }
}

// The card of the level reached comes second from the top, with the last one taken above it.
void UIHeroPassPopup::ScrollToPassLevel() {
    // The cards were just spawned: the list must know its length before it can be scrolled.
    if (auto* layout = passCardRoot->GetComponent<Layout>()) layout->Rebuild();
    const int passLevel = GameData_User_Extensions::GetPassLevel(DataManager::UserData());
    // With a cardStep of 200, level 5 scrolls by 200 * 4 = 800, and levels 0 and 1 both stay at
    // the top.
    ScrollRect->SetOffset(cardStep * static_cast<float>(std::max(passLevel - 1, 0)));
}

void UIHeroPassPopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    const UserData& user = DataManager::UserData();
    const int passLevel = GameData_User_Extensions::GetPassLevel(user);
    const int perLevel = DataManager::GetDefineInt(Define_HERO_PASS_EXP);
    const bool isMax = passLevel >= DataManager::GetDefineInt(Define_HERO_PASS_LV_MAX);
    // At the top level the bar is shown full: with 100 needed per level the text reads 100/100,
    // whatever GetPassExp would give.
    const int exp = isMax ? perLevel : GameData_User_Extensions::GetPassExp(user);
    // The label names the level being worked towards, so a player at 4 sees 5.
    LvTxt->SetText(std::to_string(passLevel + 1));
    GoNextFrame->SetActive(!isMax);
    FiiTxt->SetText(Format("{0}/{1}", exp, perLevel));
    // The bar is filled by scaling its node: 30 of 100 gives 0.3. A step of zero or less counts as
    // full, which avoids dividing by zero.
    FillImg->GetNode()->SetLocalScale({perLevel > 0 ? static_cast<float>(exp) / static_cast<float>(perLevel) : 1, 1});

    GoPassbuy->SetActive(!user.HeroPass);
    PassbuyBtn->SetInteractable(!user.HeroPass);
    PassCellBtn->SetInteractable(!user.HeroPass);
    if (auto* look = GetAllBtn->GetNode()->GetComponent<Image>()) {
        look->SetSprite(user.HeroPass ? kGetAllWithPass : kGetAllWithoutPass);
    }
}

void UIHeroPassPopup::OnEvent(EventMessage& message) {
    UIBasePopup::OnEvent(message);
    // The purchase popup announces the sale over the bus; the cards are then rebuilt because
    // owning the pass unlocks their paid frames.
    if (message.Id() != eMessage::OnPurchaseHeroPass) return;
    ReflashCard();
    OnRenewal();
}

void UIHeroPassPopup::OnPurchaseClick() {
    UIHeroPassPurchasePopup::Offer();
}

void UIHeroPassPopup::OnGetAllRewardClick() {
    GameData& game = DataManager::GameData();
    if (!game.userData.HeroPass) {
        UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(Localize_Colosseum33))->OnBuild();
        return;
    }
    HeroPassClaims::AllClaimed claimed = HeroPassClaims::ClaimAll(game);
    // No rewards means there is nothing to reveal, but a box may still be due, so the flow goes
    // straight to the step that would follow the reveal.
    if (claimed.rewards.empty()) return AfterClaimAll(claimed.isBoxDue);

    // Copied into the callback by value, as claimed is a local that is gone by the time the reveal
    // closes.
    const bool isBoxDue = claimed.isBoxDue;
    UIPopupManager::Instance()
        ->AddPopup<UIRewardEffectPopup>()
        ->SetData(std::move(claimed.rewards))
        ->OnCloseCallback([self = Ref(this), isBoxDue] {
            if (self) self->AfterClaimAll(isBoxDue);
        })
        ->OnBuild();
    // ClaimAll has already set the flags, so the cards are redrawn now and not when the reveal
    // closes.
    ReflashCard();
    OnRenewal();
}

// The box is opened once the reveal has closed, however it closed; with nothing else due it opens at once.
void UIHeroPassPopup::AfterClaimAll(bool isBoxDue) {
    if (!isBoxDue) return;
    // The level is handed over as a lookup and not as a fixed row, so each call finds the first
    // box still untaken at that moment. Cards and bar are redrawn from the last callback, as the
    // box's flag was still unset when they were last built.
    HeroPassBox::Open(
        static_cast<int>(eRewardType::RandomEquip_Grade4),
        [] { return HeroPassClaims::FirstBoxDue(DataManager::UserData()); }, PASS_TYPE::HERO_PASS,
        [self = Ref(this)] {
            // The popup may be gone when the callback runs, so its reference is tested before use.
            if (!self) return;
            self->ReflashCard();
            self->OnRenewal();
        });
}

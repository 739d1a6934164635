/*
 * On entry the tab brings the shop's daily offers up to date, begins the reveals of newly won
 * relics, sets the boss lock and then draws the board. OnRenewal reads everything it shows from
 * the game and user data, so it can be run again by itself after a purchase or a claim. The
 * reveals form a chain through popup completions, with isOpen on the relic as the record of what
 * has been shown. Clicks and purchases made in the relic slots and popups come back through
 * OnEvent as messages.
 */
#include "progression/relics/board/UIRelicFrame.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "modes/bosschallenge/BossChallengeRun.h"
#include "modes/bosschallenge/lobby/UIBossChallengePopup.h"
#include "progression/relics/board/UIRelicFrameElem.h"
#include "progression/relics/board/UIRelicInfoPopup.h"
#include "progression/relics/shop/UIRelicShopPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"

REGISTER_COMPONENT(UIRelicFrame);

using namespace TableKeys;
using namespace GameData_Relic_Extensions;

namespace {

// The super relic passes whether it is owned or not, so its own absence can't block its claim. An
// empty list also gives true, which is why the click handler checks for the star separately.
bool IsEveryOtherRelicOwned() {
    return std::ranges::all_of(DataManager::GameData().RelicDataList(),
                               [](const auto& relic) { return IsSuper(*relic) || IsValid(*relic); });
}

}  // namespace

void UIRelicFrame::Bind(Binder& bind) {
    bind.Field("TextRune", TextRune);
    bind.Field("elemList", elemList);
    bind.Field("GoStarSlot", GoStarSlot);
    bind.Field("GoStarFinger", GoStarFinger);
    bind.Field("GoLock", GoLock);
    bind.Field("TextLock", TextLock);
    bind.Field("NoticeIconRelicShop", NoticeIconRelicShop);
    bind.Field("NoticeIconBoss", NoticeIconBoss);
    bind.Action("OnBossChallengeClick", &UIRelicFrame::OnBossChallengeClick);
    bind.Action("OnRelicShopClick", &UIRelicFrame::OnRelicShopClick);
    bind.Action("OnRelicStarSlotClick", &UIRelicFrame::OnRelicStarSlotClick);
}

void UIRelicFrame::OnEnter() {
    UIBaseTrainingFrame::OnEnter();
    ShopDailyRelicExtensions::ReflashDailyRelic(DataManager::GameData().ShopDailyRelicList());
    OnOpenRelicEffect();
    GoLock->SetActive(DataManager::GameData().IsRelicLock());
    // The stage in the lock text is read from the define table, so the wording follows the table
    // when the unlock stage changes.
    TextLock->SetText(Format(LocalizeManager::Localize(Localize_BossChallenge10),
                             DataManager::GetDefineValue(Define_BOSSCHALLENGE_UNLOCKSTAGE)));
    OnRenewal();
}

void UIRelicFrame::OnOpenRelicEffect() {
    const auto& relics = DataManager::GameData().RelicDataList();
    // Takes the first match in list order. With the third and fifth relics new, the first pass
    // reveals the third and its completion finds the fifth; a pass that finds none ends the chain
    // with a save.
    const auto unseen =
        std::ranges::find_if(relics, [](const auto& relic) { return IsValid(*relic) && !relic->isOpen; });
    if (unseen == relics.end()) return DataManager::SaveData(0);

    RelicData& relic = **unseen;
    // Marked before the popup is built, because the completion searches the list again and would
    // otherwise find this same relic without end.
    relic.isOpen = true;
    if (const TableRelicData* row = relic.TableData(); row && row->relicType != 0) {
        // The back key skips the completion, and the rest of the reveals then wait for the tab's next entry.
        UIPopupManager::Instance()
            ->AddPopup<UIRewardEffectPopup>()
            ->SetData({{eRewardType{row->relicType}, 0}})
            ->OnComplete([this] { OnOpenRelicEffect(); })
            ->OnBuild();
    }
    // Reached as soon as the popup is built, so the mark is saved without waiting for the reveal
    // to finish.
    DataManager::SaveData(0);
}

void UIRelicFrame::OnRenewal() {
    UIBaseTrainingFrame::OnRenewal();
    GameData& game = DataManager::GameData();
    TextRune->SetText(ToText(DataManager::UserData().rune, "N0"));

    const auto& relics = game.RelicDataList();
    // Slots and relics are paired by index: with 9 slots and 8 relics, slot 8 is hidden. SetActive
    // has to come before the slot's OnEnter, which may hide an unclaimed star again; the other way
    // round would bring it back.
    for (int i = 0; i < std::ssize(elemList); ++i) {
        elemList[i]->SetActive(i < std::ssize(relics));
        if (i < std::ssize(relics)) elemList[i]->OnEnter(relics[i]);
    }

    const auto star = game.GetRelicStar();
    // The finger needs one condition more than the slot: the empty slot shows while the star is
    // unowned, and the finger joins it once the other relics are owned.
    const bool isStarOwned = star && IsValid(*star);
    GoStarSlot->SetActive(!isStarOwned);
    GoStarFinger->SetActive(!isStarOwned && IsEveryOtherRelicOwned());

    NoticeIconRelicShop->OnRenewal(game.GetRelicShopNoticeIconMark());
    NoticeIconBoss->OnRenewal(game.GetBossChallengeNoticeIconMark());
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::RelicSubTab);
}

void UIRelicFrame::OnRelicStarSlotClick() {
    const auto star = DataManager::GameData().GetRelicStar();
    // The slot can be clicked while the finger is still hidden, so the finger's conditions are
    // tested again here and an early click does nothing.
    if (!star || IsValid(*star) || !IsEveryOtherRelicOwned()) return;
    const TableRelicData* row = star->TableData();
    if (!row) return;

    // Claimed here and shown here, so the entry's reveals pass it by.
    star->isOpen = true;
    // The amount is 1 because this reward is really added. The reveals pass 0, since they show a
    // relic that is already owned.
    const RewardData reward{eRewardType{row->relicType}, 1};
    DataManager::GameData().AddReward(reward);
    UIPopupManager::Instance()->AddPopup<UIRewardEffectPopup>()->SetData({reward})->OnBuild();
    DataManager::SaveData(0);
    OnRenewal();
}

void UIRelicFrame::OnEvent(EventMessage& message) {
    UIBaseTrainingFrame::OnEvent(message);
    switch (message.Id()) {
        case eMessage::OnRelicClick:
            UIPopupManager::Instance()
                ->AddPopup<UIRelicInfoPopup>()
                ->SetData(DataManager::GameData().GetRelic(message.GetString(0)))
                ->OnBuild();
            return;
        case eMessage::OnBossChallengeClick: return BossChallengeRun::Start(message.GetString(0));
        // Sent by a daily offer's purchase and also by a level-up in the info popup; both can
        // change the runes, the levels and the notice marks drawn here.
        case eMessage::OnPurchaseRelicShop: return OnRenewal();
        default: return;
    }
}

void UIRelicFrame::OnBossChallengeClick() {
    BossChallengeLobby::Open();
}

void UIRelicFrame::OnRelicShopClick() {
    // Back from the shop, the tab is entered again: new pieces are revealed and the board catches up.
    UIPopupManager::Instance()->AddPopup<UIRelicShopPopup>()->OnCloseCallback([this] { OnEnter(); })->OnBuild();
}

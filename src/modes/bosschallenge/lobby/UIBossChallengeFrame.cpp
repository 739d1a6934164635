/*
 * Fills one boss entry from its challenge data and turns a click into a request to start that
 * boss. OnEnter stores the data and draws it, and OnRenewal can draw it again at any time from the
 * same data. Neither button starts the run itself: both send OnBossChallengeClick with the
 * challenge's key. The ticket way first takes one ticket, or opens the ticket shop when there is
 * none.
 */
#include "modes/bosschallenge/lobby/UIBossChallengeFrame.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/ability/ElementalData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "data/tables/records/ModeTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "modes/bosschallenge/tickets/UIBossChallengeTicket.h"

REGISTER_COMPONENT(UIBossChallengeFrame);

void UIBossChallengeFrame::Bind(Binder& bind) {
    bind.Field("ImageBoss", ImageBoss);
    bind.Field("TextBossName", TextBossName);
    bind.Field("ImageRelicIcon", ImageRelicIcon);
    bind.Field("TextRelicName", TextRelicName);
    bind.Field("ImageProperty", ImageProperty);
    bind.Field("TextLock", TextLock);
    bind.Field("GoButton", GoButton);
    bind.Field("GoFreeButton", GoFreeButton);
    bind.Field("GoLock", GoLock);
    bind.Field("NoticeIcon", NoticeIcon);
    bind.Action("OnEnterClick", &UIBossChallengeFrame::OnEnterClick);
    bind.Action("OnFreeClick", &UIBossChallengeFrame::OnFreeClick);
}

void UIBossChallengeFrame::OnEnter(std::shared_ptr<BossChallengeData> challenge) {
    data = std::move(challenge);
    OnRenewal();
}

void UIBossChallengeFrame::OnRenewal() {
    // A renewal may come before OnEnter has given the frame its boss; there is nothing to draw
    // then.
    if (!data) return;
    const TableBossChallengeData* row = data->TableData();
    const bool isLocked = BossChallengeExtensions::IsLock(*data);
    // Set in both directions, because a frame may be given another boss, or its boss may have
    // opened since the last drawing.
    GoLock->SetActive(isLocked);
    if (isLocked && row)
        TextLock->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_BossChallenge10), row->unlcokStage));

    // Portrait, name and element need the monster's row; without it they keep what they showed
    // before.
    if (const TableMonsterData* boss = data->TableMonster()) {
        ImageBoss->SetSprite(boss->spriteName);
        TextBossName->SetLabel(boss->nameKey);
        ImageProperty->SetSprite(ElementalData(boss->elementalKey).GetSprite());
    }
    // The relic is reached through the challenge's row, so a missing row counts as a missing
    // relic.
    if (const auto* relic = row ? DataManager::GetTableRelicData(row->relicKey) : nullptr) {
        ImageRelicIcon->SetSprite(relic->IconNameDisable);
        TextRelicName->SetLabel(relic->nameKey);
    }
    const bool isFree = BossChallengeExtensions::IsFreeEnter(*data);
    // The two buttons exclude each other: a free entry hides the ticket button, and brings it back
    // once it is used.
    GoFreeButton->SetActive(isFree);
    GoButton->SetActive(!isFree);
    NoticeIcon->OnRenewal(BossChallengeExtensions::GetNoticeIconMark(*data));
}

// The lock's cover lies over the buttons while it shows, so they need not test it.
void UIBossChallengeFrame::OnEnterClick() {
    if (!data) return;
    BossChallengeTicket& tickets = DataManager::UserData().bossChallengeTicket;
    if (tickets.GetTicket() <= 0) return BossChallengeTickets::OpenShop();
    // With 3 tickets, 2 are left when the event goes out; with 0 this line is not reached and the
    // shop opens.
    tickets.SubTicket(1);
    EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnBossChallengeClick).SetString(data->Key));
}

// The entry that the run's start counts uses up the free one.
void UIBossChallengeFrame::OnFreeClick() {
    if (!data) return;
    EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnBossChallengeClick).SetString(data->Key));
}

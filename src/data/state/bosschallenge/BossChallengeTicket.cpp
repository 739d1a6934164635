/*
 * Keeps a capped stock of tickets that refills over time without a timer. ReflashTicket turns the
 * time since useTime into tickets, and GetTicket, SubTicket and ResetTicketFull run it, so that
 * the count is settled whenever it is read or spent. The const methods use the fields as they
 * stand and do not settle them first.
 */
#include "data/state/bosschallenge/BossChallengeTicket.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "engine/serial/Archive.h"

namespace {

constexpr int kTicketMaxWithPackage = 5;

}  // namespace

int BossChallengeTicket::GetTicket() {
    ReflashTicket();
    return ticket;
}

int BossChallengeTicket::GetTicketMax() const {
    if (DataManager::GameData().HasReward(eRewardType::BonusBossChallengeTicketMax)) return kTicketMaxWithPackage;
    return DataManager::GetDefineInt(TableKeys::Define_BOSSCHALLENGE_BOSSTICKET_MAX);
}

bool BossChallengeTicket::IsMaxTicket() const {
    // AddForceTicket can push the stock past the cap, so a test for equality would miss a full
    // stock.
    return ticket >= GetTicketMax();
}

TimeSpan BossChallengeTicket::GetTicketChargeTime() const {
    return TimeSpan::FromSeconds(
        DataManager::GetDefineValue(TableKeys::Define_BOSSCHALLENGE_BOSSTICKET_CHARGEINTERVAL));
}

TimeSpan BossChallengeTicket::GetRemainTime() const {
    // Has a meaning only while an interval runs, because the stamp is 0 when the stock is full.
    return GetTicketChargeTime() - (UtilTime::Now() - useTime);
}

void BossChallengeTicket::AddTicket(int count) {
    // The sum is clamped before the cap is applied, so a huge count cannot wrap round. A stock
    // already above the cap is cut down to it.
    ticket = std::min(ClampedSum(ticket, count), GetTicketMax());
}

void BossChallengeTicket::AddForceTicket(int count) {
    Increase(ticket, count);
}

void BossChallengeTicket::SubTicket(int count) {
    Decrease(ticket, count);
    // Spending from a full stock finds the stamp at 0, and this call starts the interval.
    ReflashTicket();
}

void BossChallengeTicket::ResetTicketFull() {
    // Taking the larger value keeps tickets held above the cap.
    ticket = std::max(ticket, GetTicketMax());
    ReflashTicket();
}

void BossChallengeTicket::ReflashTicket() {
    const DateTime now = UtilTime::Now();
    if (IsMaxTicket()) {
        useTime = {};
    } else if (useTime.Ticks == 0 || useTime > now) {
        // A clock that was set back starts the interval again, and costs no ticket.
        useTime = now;
    } else if (const int64_t interval = GetTicketChargeTime().Ticks(); interval > 0) {
        // The stamp moves by whole intervals only, so reading the stock often does not hold the recharge back.
        const int64_t charged = (now - useTime).Ticks() / interval;
        AddTicket(ClampToInt(charged));
        // With an interval of 100 s and a stamp 250 s old, two tickets are added and the stamp
        // moves on by 200 s, so 50 s still count towards the next one.
        useTime = IsMaxTicket() ? SerializeDateTime() : SerializeDateTime(useTime.Ticks + charged * interval);
    }
}

void BossChallengeTicket::Serialize(Archive& archive) {
    archive.Field("useTime", useTime);
    archive.Field("ticket", ticket);
}

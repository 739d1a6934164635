/*
 * Runs the boss challenge, in which damage fills a meter and each full meter earns a chest.
 * OnEnter_BossChallenge resets the run, AddDamageBossChallenge draws chests into
 * BossChallengeBoxList, and GrantBossChallengeBoxList pays them out. The number of chests drawn
 * feeds back into the monster's stage, and through it into hit points, attack and the damage the
 * next chest needs. CurrentBossChallengeData has to be set before entering, since these values are
 * derived from its row.
 */
#include "data/state/bosschallenge/BossChallengeData.h"

#include <algorithm>

#include "core/UtilRandom.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/GameData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/user/UserExtensions.h"
#include "data/tables/InfiniteDataManager.h"
#include "engine/base/Random.h"
#include "engine/serial/Archive.h"

namespace {

constexpr int kNormalChestGrade = 1;
constexpr int kRelicBoxPackageFactor = 2;

// Null both when no challenge is selected and when its key has no row; the getters below then
// answer with 0, false or an empty amount.
const TableBossChallengeData* CurrentRow(const GameData& gameData) {
    return gameData.CurrentBossChallengeData ? gameData.CurrentBossChallengeData->TableData() : nullptr;
}

const TableMonsterData* CurrentMonster(const GameData& gameData) {
    return gameData.CurrentBossChallengeData ? gameData.CurrentBossChallengeData->TableMonster() : nullptr;
}

// Dereferences the row unchecked, so the caller has to make sure that it exists, as
// AddDamageBossChallenge does.
std::shared_ptr<ChestData> DrawChest(const GameData& gameData, BossChallengeData& challenge) {
    const TableBossChallengeData& row = *challenge.TableData();
    const std::string& premiumKey = gameData.IsFullRelic() ? row.premiumReward2 : row.premiumReward1;
    auto chest =
        std::make_shared<ChestData>(Util::Math::IsProbability01(row.premiumDropRate) ? premiumKey : row.normalReward);

    // The first chest holds the challenge's own relic, unless the player has it already. The record learns of it
    // only when the chests are granted: a run given up before then must not have spent the relic.
    const auto* relicRow = DataManager::GetTableRelicData(row.relicKey);
    // The record's flag is set only at the grant, so chests already drawn in this run have to be
    // searched too, or one run could hold the relic twice.
    const bool isDrawn = std::ranges::any_of(gameData.BossChallengeBoxList, &ChestData::isFirstReward);
    if (challenge.isFirstReward || isDrawn || !relicRow) return chest;
    const auto relicType = static_cast<eRewardType>(relicRow->relicType);
    if (const auto relic = gameData.GetRelic(relicType); relic && !GameData_Relic_Extensions::IsValid(*relic)) {
        // Replaces the reward that the chest rolled for itself; its key, and so its grade, stays
        // as drawn.
        chest->reward = {relicType, 1};
        chest->isFirstReward = true;
    }
    return chest;
}

}  // namespace

const TableBossChallengeData* BossChallengeData::TableData() const {
    return DataManager::GetTableBossChallengeData(Key);
}

const TableMonsterData* BossChallengeData::TableMonster() const {
    const auto* row = TableData();
    return row ? DataManager::GetTableMonsterData(row->monsterKey) : nullptr;
}

void BossChallengeData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("enterCount", enterCount);
    archive.Field("isFirstReward", isFirstReward);
}

// Rolls the content at once, so the reward is fixed when the chest is drawn, not when it is
// granted. A key without a row leaves the default reward.
ChestData::ChestData(std::string key) : Key(std::move(key)) {
    const auto* row = DataManager::GetTableChestData(Key);
    if (!row) return;
    const size_t drawn = Util::Math::FlowProbabilityIndex(row->amountPerList);
    // The three lists are read at the same index, so a result beyond the shortest of them leaves
    // the reward at its default.
    if (drawn >= std::min({row->rewardList.size(), row->amountMinList.size(), row->amountMaxList.size()})) return;

    const int64_t amount = Random::Range(row->amountMinList[drawn], row->amountMaxList[drawn]);
    const bool hasPackage = DataManager::GameData().HasReward(eRewardType::BonusBossChallengeRelic);
    // Doubled in 64 bits and clamped afterwards, so a large amount cannot overflow an int on the
    // way.
    reward = {static_cast<eRewardType>(row->rewardList[drawn]),
              ClampToInt(hasPackage ? amount * kRelicBoxPackageFactor : amount)};
}

bool ChestData::IsNormal() const {
    const auto* row = DataManager::GetTableChestData(Key);
    return row && row->gradeType == kNormalChestGrade;
}

namespace BossChallengeExtensions {

// The best stage has to lie beyond the unlock stage: with 100 in the row, the challenge opens at
// 101. A challenge without a row stays locked.
bool IsLock(const BossChallengeData& challenge) {
    const auto* row = challenge.TableData();
    return !row || row->unlcokStage >= DataManager::StageData().bestStage;
}

// With a freeEnterCount of 2, entries are free while enterCount is 0 or 1.
bool IsFreeEnter(const BossChallengeData& challenge) {
    const auto* row = challenge.TableData();
    return row && challenge.enterCount < row->freeEnterCount;
}

eNoticeIconMarkType GetNoticeIconMark(const BossChallengeData& challenge) {
    return NoticeIf(!IsLock(challenge) && IsFreeEnter(challenge));
}

}  // namespace BossChallengeExtensions

void GameData::OnStart_BossChallenge() {
    for (const TableBossChallengeData& row : DataManager::Instance()->TableBossChallengeDictionary) {
        AddIfMissing(userData.bossChallengeList, row.Key);
    }
}

void GameData::OnEnter_BossChallenge() {
    PrevBossChallengeBoxList.clear();
    // Has to come before the damage maximum is worked out, as leftover chests would raise the
    // monster's stage and with it the first chest's price.
    BossChallengeBoxList.clear();
    BossChallengeDamage = 0;
    bossChallengeDamageMax = GetBossChallengeRewardDamageMax();
    BossChallengeBoosterData.startTime = UtilTime::Now();
    BossChallengeBoosterData.duration = kModeBoosterSeconds;
    CurrentBossChallengeMP = static_cast<float>(GameData_User_Extensions::GetMaxMp(userData));
}

std::shared_ptr<BossChallengeData> GameData::GetBossChallengeData(std::string_view key) const {
    return FindByKey(userData.bossChallengeList, key);
}

// With a base of 50, an increase of 5 and three chests drawn, the stage is 65.
int GameData::GetMonsterStageValue() const {
    const auto* row = CurrentRow(*this);
    return row ? row->monsterStageValue + row->monsterStageIncrease * GetBossChallengeTotalBoxCount() : 0;
}

Infinite GameData::GetBossChallengeHP() const {
    return InfiniteDataManager::GetMonsterStageHP(GetMonsterStageValue());
}

Infinite GameData::GetBossChallengeAtk() const {
    const auto* monster = CurrentMonster(*this);
    return monster ? GetBossChallengeHP() * monster->atkRate : Infinite();
}

// The monster's hpRate sets what share of its hit points one chest costs.
Infinite GameData::GetBossChallengeRewardDamageMax() const {
    const auto* monster = CurrentMonster(*this);
    return monster ? (GetBossChallengeHP() * monster->hpRate).ToFloorFirst() : Infinite();
}

int GameData::GetBossChallengeTotalBoxCount() const {
    return static_cast<int>(BossChallengeBoxList.size());
}

int GameData::GetBossChallengeNormalBoxCount() const {
    return static_cast<int>(
        std::ranges::count_if(BossChallengeBoxList, [](const auto& chest) { return chest->IsNormal(); }));
}

// Taken as the remainder, so a chest whose key has no row counts as premium.
int GameData::GetBossChallengePremiumBoxCount() const {
    return GetBossChallengeTotalBoxCount() - GetBossChallengeNormalBoxCount();
}

int GameData::GetBossChallengeRewardBoxFullCount() const {
    const auto* row = CurrentRow(*this);
    return row ? row->maxRewardCount : 0;
}

bool GameData::IsBossChallengeRewardBoxFull() const {
    return CurrentRow(*this) && GetBossChallengeTotalBoxCount() >= GetBossChallengeRewardBoxFullCount();
}

// One hit can earn several chests. With an empty meter and maxima of 100, 120 and 140, a damage of
// 250 draws two chests and leaves 30 in the meter. Once the boxes are full, the surplus is
// dropped.
void GameData::AddDamageBossChallenge(const Infinite& damage) {
    // Without a row the boxes never count as full, so the loop relies on this check, and so does
    // DrawChest.
    if (!CurrentRow(*this)) return;
    for (Infinite surplus = damage; !IsBossChallengeRewardBoxFull();) {
        BossChallengeDamage += surplus;
        if (BossChallengeDamage < bossChallengeDamageMax) return;
        surplus = BossChallengeDamage - bossChallengeDamageMax;
        BossChallengeDamage = 0;
        BossChallengeBoxList.push_back(DrawChest(*this, *CurrentBossChallengeData));
        // Worked out after the chest is in the list, because the list's size decides the next
        // price.
        bossChallengeDamageMax = GetBossChallengeRewardDamageMax();
    }
}

// The list is not emptied here, so call it once per run. This is also where the challenge's record
// learns that its relic was given, which stops later runs from offering it.
void GameData::GrantBossChallengeBoxList() {
    for (const auto& chest : BossChallengeBoxList) {
        AddReward(chest->reward);
        if (chest->isFirstReward && CurrentBossChallengeData) CurrentBossChallengeData->isFirstReward = true;
    }
}

// True for an empty relic list as well. DrawChest then switches to the second premium reward.
bool GameData::IsFullRelic() const {
    return std::ranges::all_of(userData.relicDataList,
                               [](const auto& relic) { return GameData_Relic_Extensions::IsValid(*relic); });
}

// Needs relics to be unlocked and at least one open challenge with a free entry left.
eNoticeIconMarkType GameData::GetBossChallengeNoticeIconMark() {
    return NoticeIf(!IsRelicLock() && std::ranges::any_of(userData.bossChallengeList, [](const auto& challenge) {
        return BossChallengeExtensions::GetNoticeIconMark(*challenge) == eNoticeIconMarkType::Notice;
    }));
}

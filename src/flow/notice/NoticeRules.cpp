/*
 * Works out marks from the current game data each time they are asked for. GetNoticeIconMark sends
 * a type to its rule; most rules first check that the content is unlocked, and some then let an
 * unfinished tutorial ask for attention. Tabs gather the marks of what lies behind them, partly by
 * asking GetNoticeIconMark again through HasNotice.
 */
#include "flow/notice/NoticeRules.h"

#include "TableKeys/Define.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/quest/QuestExtensions.h"
#include "data/state/shop/ShopData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/training/TrainingData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/user/UserExtensions.h"
#include "flow/unlock/ContentUnlockManager.h"

namespace {

using Mark = eNoticeIconMarkType;
namespace User = GameData_User_Extensions;

bool IsNoticeIcon(Mark mark) {
    return Util::HasBit(mark, Mark::Notice);
}

// Goes back through the public entry, so a rule may only ask for types whose own rules don't lead
// back to it; otherwise the calls would never end.
bool HasNotice(eNoticeIconType type) {
    return IsNoticeIcon(NoticeRules::GetNoticeIconMark(type));
}

bool IsLocked(eContentUnlock content) {
    return !ContentUnlockManager::Instance()->IsContentUnlockable(content);
}

// An unfinished tutorial counts only while content locking is on; with it off, the ordinary rules
// decide.
bool AwaitsTutorial(const GameData& game, eTutorialState tutorial) {
    return GlobalData::IsContentLock() && !game.IsTutorialComplete(tutorial);
}

// The first skill with a mark decides for the whole tab, so the order of the skill list matters.
Mark SkillTabMark(const GameData& game) {
    if (IsLocked(eContentUnlock::Skill)) return Mark::None;
    if (AwaitsTutorial(game, eTutorialState::Skill)) return Mark::Notice;
    for (const auto& skill : game.SkillDataList()) {
        if (skill->noticeIconMarkType != Mark::None) return skill->noticeIconMarkType;
    }
    return Mark::None;
}

// Skills count here with any mark, even a mere New, while the other sources must carry the Notice
// bit.
bool IsWorldMapDue(const GameData& game) {
    using enum eNoticeIconType;
    if (IsLocked(eContentUnlock::WorldMap)) return false;
    return HasNotice(WorldAdsReward) || HasNotice(WorldAdventure) || HasNotice(WorldJewelMiner) ||
           SkillTabMark(game) != Mark::None || HasNotice(WorldMapPvP);
}

bool IsMergeDue(const GameData& game) {
    if (IsLocked(eContentUnlock::Merge)) return false;
    return AwaitsTutorial(game, eTutorialState::Merge) || User::IsNormalPieceFull(game.userData) ||
           game.HasReward(eRewardType::MergeStone);
}

// Notice beats everything and ends the search; without one, the last other mark found is shown.
// Bought lines marked New, None, Notice give Notice, while New, None give New.
Mark WorldTabMark(const GameData& game) {
    if (HasNotice(eNoticeIconType::WorldQuest)) return Mark::Notice;
    if (!game.IsTutorialComplete(eTutorialState::FactoryManagement)) return Mark::None;
    Mark last = Mark::None;
    for (const auto& line : game.userData.factoryLineDataList) {
        // Treats lines as bought in order: nothing after the first unbought one is looked at.
        if (!FactoryDataExtensions::IsBuy(*line)) break;
        const Mark mark = FactoryDataExtensions::GetNoticeMarkType(*line);
        if (IsNoticeIcon(mark)) return Mark::Notice;
        if (mark != Mark::None) last = mark;
    }
    return last;
}

Mark TrainingsMark(const GameData& game) {
    if (IsLocked(eContentUnlock::Training)) return Mark::None;
    if (AwaitsTutorial(game, eTutorialState::Training)) return Mark::Notice;
    Mark all = Mark::None;
    for (const std::string& key : game.TrainingKeyList) {
        const auto training = game.GetTrainingData(key);
        if (training) all = Util::AddBit(all, GameData_TrainingData_Extensions::GetNoticeMarkType(*training));
    }
    // The marks of all trainings were merged bit by bit, so New and Notice together are reduced to
    // Notice alone.
    return IsNoticeIcon(all) ? Mark::Notice : all;
}

Mark TrainingTabMark(GameData& game) {
    // TrainingsMark returns None both when locked and when nothing is due. Without this check a
    // locked tab would go on to show the relics' mark.
    if (IsLocked(eContentUnlock::Training)) return Mark::None;
    const Mark trainings = TrainingsMark(game);
    return trainings == Mark::None ? game.GetRelicNoticeIconMark() : trainings;
}

bool IsShopDue(const GameData& game) {
    if (IsLocked(eContentUnlock::Shop)) return false;
    // The tutorial's hint ends with the first normal draw, even if the tutorial is still
    // unfinished.
    if (AwaitsTutorial(game, eTutorialState::ItemDraw) && game.userData.normalItemDrawCount <= 0) return true;
    return std::ranges::any_of(game.userData.shopItemBoxList, [](const auto& box) {
        const TableShopData* row = DataManager::GetTableShopData(box->Key);
        // Boxes led by HighEquipment10 never raise the mark, and neither does a box without a
        // table row.
        return row && static_cast<eRewardType>(row->rewardType1) != eRewardType::HighEquipment10 &&
               !ShopItemBoxDataExtensions::IsCoolTime(*box);
    });
}

bool IsAdventureDue(const UserData& user) {
    if (IsLocked(eContentUnlock::AdventureMap)) return false;
    for (const auto& milestone : user.adventureItemDataList) {
        // Expects milestones in ascending order of stage and stops at the first one not yet
        // passed. With a best stage of 100, a milestone at 90 can be due, but one at 100 is not.
        if (milestone->stage >= user.stageData.bestStage) break;
        if (!milestone->isReward && DataManager::GetTableAdventureItemData(milestone->Key)) return true;
    }
    return false;
}

bool IsQuestDue(const QuestData& quests) {
    return GameData_QuestDaily_Extensions::GetNoticeMarkType(quests.dailyData) == Mark::Notice ||
           GameData_QuestAchievement_Extensions::GetNoticeMarkType(quests.achievementData) == Mark::Notice;
}

// Due only once the tickets are full: with a maximum of 3, holding 3 raises the mark and holding 2
// doesn't. The best stage must lie beyond the unlock stage, not just on it.
bool IsRaidDue(const UserData& user) {
    return user.stageData.bestStage > DataManager::GetDefineInt(TableKeys::Define_RAID_BUTTON_UNLOCK_STAGE) &&
           user.raidTicket >= User::GetMaxRaidTicket(user);
}

bool IsPvPDue(const GameData& game) {
    const auto axe = game.GetFactoryLineData(eClassType::Axe);
    return axe && axe->bestLevel > 0 && game.userData.pvpTicket >= User::GetMaxPvPTicket(game.userData);
}

}  // namespace

eNoticeIconMarkType NoticeRules::GetNoticeIconMark(eNoticeIconType type) {
    using enum eNoticeIconType;
    GameData& game = DataManager::GameData();
    UserData& user = game.userData;
    switch (type) {
        case WorldMapTab: return NoticeIf(IsWorldMapDue(game));
        case SkillTab: return SkillTabMark(game);
        case MergeTab: return NoticeIf(IsMergeDue(game));
        case WorldTab: return WorldTabMark(game);
        case TrainingTab: return TrainingTabMark(game);
        case TrainingSubTab: return TrainingsMark(game);
        // Only an exact Notice shows on the sub tab; any other relic mark is dropped here, though
        // TrainingTab passes it on.
        case RelicSubTab: return NoticeIf(game.GetRelicNoticeIconMark() == Mark::Notice);
        case ShopTab: return NoticeIf(IsShopDue(game));
        case WorldAdsReward: return NoticeIf(User::IsAdsReward(user));
        case WorldAdventure: return NoticeIf(IsAdventureDue(user));
        case WorldJewelMiner:
            return NoticeIf(GameData_TrainingJewelData_Extensions::IsFullJewel(*user.trainingDataJewel));
        case WorldQuest: return NoticeIf(IsQuestDue(user.questData));
        case WorldMapRaid: return NoticeIf(IsRaidDue(user));
        case WorldMapPvP: return NoticeIf(IsPvPDue(game));
        case BossChallenge: return NoticeIf(game.GetBossChallengeNoticeIconMark() == Mark::Notice);
        // Types without a rule, such as SkillDraw, stay unmarked unless their owner sets a mark.
        default: return Mark::None;
    }
}

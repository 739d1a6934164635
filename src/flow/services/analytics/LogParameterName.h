// The names of analytics parameters.
#pragma once

#include <string_view>

namespace LogParameterName {

// The names from here to ACCRUE_RV_WATCH are the set that DefaultParameters in LogManager fills
// from the user data. They go with an event only if its table row asks for them. The text on the
// right is what gets sent, so changing it splits a parameter's data into an old and a new name.
inline constexpr std::string_view BEST_STAGE = "BestStage";
// The stage the player is on now, which may be lower than BEST_STAGE.
inline constexpr std::string_view STAGE = "CurrentStage";
// Carries GetMagnitudeCode of the power, not the power itself: 12,345 is sent as 5012345. The
// codes can be compared and sorted, but not added up or averaged.
inline constexpr std::string_view BEST_POWER = "BestPower";
inline constexpr std::string_view USER_LEVEL = "UserLevel";
inline constexpr std::string_view REMAIN_DAY = "RemainDay";
// Hours from the save's start time to its play time, at least 0. It includes the time between
// sessions.
inline constexpr std::string_view ACCRUE_PLAY_HOUR = "AccruePlayHour";
inline constexpr std::string_view VACATION_COUNT = "VacationCount";
inline constexpr std::string_view ACCRUE_MEDAL = "AccrueMedal";
// A magnitude code as well, read like BEST_POWER.
inline constexpr std::string_view BEST_GOLD = "BestGold";
inline constexpr std::string_view ACCRUE_JEWEL = "AccrueJewel";
// The jewels held when the event is sent, while ACCRUE_JEWEL comes from a separate counter in the
// user data.
inline constexpr std::string_view JEWEL = "Jewel";
inline constexpr std::string_view ACCRUE_RV_WATCH = "AccrueRVWatch";
// From here on the names are not among the defaults; an event that needs one has to set it itself.
inline constexpr std::string_view RV_REWARD_COUNT = "RvRewardCount";
inline constexpr std::string_view FACTORY_POWER = "FactoryPower";
inline constexpr std::string_view BEST_PIECE_GRADE = "BestPieceGrade";
inline constexpr std::string_view SKILL_DRAW_COUNT = "SkillDrawCount";
inline constexpr std::string_view ACCRUE_NORMAL_ITEM_DRAW_COUNT = "AccrueNotmalItemDrawCount";
inline constexpr std::string_view ACCRUE_HIGH_ITEM_DRAW_COUNT = "AccrueHighItemDrawCount";
inline constexpr std::string_view SKIN_COUNT = "SkinCount";
inline constexpr std::string_view TRAINING_ALL_LEVEL = "TrainingAllLevel";
// In the summary event of jewel spending this holds the full event name of the purchase, numbers
// included.
inline constexpr std::string_view JEWEL_PRODUCT_TYPE = "JewelProductType";
// Sent with both the purchase's own event and the summary, so the two can be compared.
inline constexpr std::string_view JEWEL_PRODUCT_PRICE = "JewelProductPrice";
inline constexpr std::string_view MERGE_ITEM_GACHA_RETRYCOUNT = "MergeItemGachaRetryCount";
inline constexpr std::string_view ITEM_CLASS = "ItemClass";
inline constexpr std::string_view ITEM_TYPE = "ItemType";
inline constexpr std::string_view ITEM_GRADE = "ItemGrade";
inline constexpr std::string_view ITEM_LEVEL = "ItemLevel";
inline constexpr std::string_view ITEM_UPGRADE_STONE_GRADE_LEVEL = "StoneGradeLevel";
inline constexpr std::string_view ITEM_UPGRADE_STONE_EXP = "StoneExp";
// The sent text is just "RetryCount"; the retries of MERGE_ITEM_GACHA_RETRYCOUNT go under their
// own longer name.
inline constexpr std::string_view ITEM_UPGRADE_RETRY_COUNT = "RetryCount";
inline constexpr std::string_view TRAINING_TYPE = "TrainingType";
inline constexpr std::string_view TRAINING_MEDAL_PRICE = "TrainingMedalPrice";
inline constexpr std::string_view FACTORY_LINE_CLASS = "Class";
// Eight separate names, because a LogParameter holds a single value and not a list.
inline constexpr std::string_view HERO_MAX_LEVEL_1 = "HeroMaxLevel1";
inline constexpr std::string_view HERO_MAX_LEVEL_2 = "HeroMaxLevel2";
inline constexpr std::string_view HERO_MAX_LEVEL_3 = "HeroMaxLevel3";
inline constexpr std::string_view HERO_MAX_LEVEL_4 = "HeroMaxLevel4";
inline constexpr std::string_view HERO_MAX_LEVEL_5 = "HeroMaxLevel5";
inline constexpr std::string_view HERO_MAX_LEVEL_6 = "HeroMaxLevel6";
inline constexpr std::string_view HERO_MAX_LEVEL_7 = "HeroMaxLevel7";
inline constexpr std::string_view HERO_MAX_LEVEL_8 = "HeroMaxLevel8";
inline constexpr std::string_view RETURN_COUNT = "ReturnCount";
inline constexpr std::string_view AUTO_MERGE_LEVEL = "AutoMergeLevel";
inline constexpr std::string_view ACCRUE_QUEST_DAILY_TASK = "AccrueQuestDailyTask";
inline constexpr std::string_view ACCRUE_QUEST_DAILY_TASK_TOTAL = "AccrueQuestDailyTaskTotal";
inline constexpr std::string_view ACCRUE_QUEST_DAILY_WEEK3 = "AccrueQuestDailyWeek3";
inline constexpr std::string_view ACCRUE_QUEST_DAILY_WEEK7 = "AccrueDailyTotalWeek7";
inline constexpr std::string_view RAID_TYPE = "RaidType";
inline constexpr std::string_view RAID_LEVEL = "RaidLevel";
inline constexpr std::string_view RAID_SKIN_COUNT = "RaidSkinCount";
inline constexpr std::string_view BOSS_TYPE = "BossType";
inline constexpr std::string_view CHEST_COUNT = "ChestCount";
inline constexpr std::string_view RELIC_TYPE = "RelicType";
inline constexpr std::string_view RELIC_LEVEL = "RelicLevel";
inline constexpr std::string_view PVP_NICKNAME = "PvPNickname";
inline constexpr std::string_view PVP_MAXRATING = "PvPMaxRating";
inline constexpr std::string_view LEAGUEPACK_TYPE = "LeaguePackType";
inline constexpr std::string_view HEROLEAGUE_SEASON = "HeroLeagueSeason";

}  // namespace LogParameterName

// LocalizeManager's names and descriptions of rewards.

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ItemTables.h"
#include "flow/LocalizeManager.h"
#include "flow/NameTable.h"

using namespace TableKeys;

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

// Relies on Relic1 to Relic8 standing next to each other in the enum; an enumerator inserted
// between them would count as a relic too.
bool IsRelic(eRewardType type) {
    using enum eRewardType;
    return type >= Relic1 && type <= Relic8;
}

// Tells which rewards are written as a name and a quantity. The range tests follow the enum's
// order, so a new enumerator placed between Jewel and SkillBook, or between RaidTicket and
// RaidJewel, becomes counted without a change here.
bool IsCounted(eRewardType type) {
    using enum eRewardType;
    return (type >= Jewel && type <= SkillBook) || type == WeaponCoin || type == HelmetCoin ||
           (type >= RaidTicket && type <= RaidJewel) || type == Rune || IsRelic(type);
}

// Gives the text key of a type whose name needs no other data, or an empty view, which sends
// Localize on to relics and special cases. Some keys lead to patterns with a slot for a number:
// the three gold tickets share one, and only the hours filled in later tell them apart.
std::string_view NameKey(eRewardType type) {
    using enum eRewardType;
    return NameOf(type, {},
                  {{Jewel, Localize_Shop10},
                   {NormalEquipment, Localize_Shop3},
                   {HighEquipment, Localize_Shop6},
                   {SkillBook, Localize_Shop31},
                   {Medal, Localize_TrainingEffectDesc7},
                   {WeaponCoin, Localize_CoinType3},
                   {HelmetCoin, Localize_CoinType4},
                   {GoldTicket_02H, Localize_Shop18},
                   {GoldTicket_12H, Localize_Shop18},
                   {GoldTicket_48H, Localize_Shop18},
                   {RaidTicket, Localize_Shop47},
                   {RaidPoisionJewel, Localize_Raid1001},
                   {RaidColdJewel, Localize_Raid1002},
                   {RaidFireJewel, Localize_Raid1003},
                   {RaidJewel, Localize_Raid1004},
                   {PvPTicket, Localize_Colosseum31},
                   {BossChallengeTicket, Localize_Shop54},
                   {Rune, Localize_RelicRune},
                   {OfflineSecondAdventure, Localize_Popup36},
                   {SkipAdsFairy, Localize_Shop25},
                   {SkipAdsAll, Localize_Shop26},
                   {BonusOfflineSecond, Localize_Shop39},
                   {SkipFactoryUpgrade, Localize_Shop20},
                   {SkipAdsDayPass, Localize_Shop7001},
                   {BonusRaidTicketMax, Localize_Raid11},
                   {BonusBossChallengeTicketMax, Localize_Shop55},
                   {BonusBossChallengeRelic, Localize_Shop56}});
}

// Last resort for a type without a localized name: a fixed English text naming the enumerator, or
// its number if the list below lacks it too. Localize(type) therefore returns a readable string
// even for such types.
std::string Unnamed(eRewardType type) {
    using enum eRewardType;
    // Kept in a local because the view below may point into it when the type is not listed.
    const std::string number = ToText(type);
    const std::string_view enumerator = NameOf(type, number,
                                               {{None, "None"},
                                                {MergeStone, "MergeStone"},
                                                {MergeStonePiece, "MergeStonePiece"},
                                                {Gear, "Gear"},
                                                {MysteryGear, "MysteryGear"},
                                                {HighEquipment10, "HighEquipment10"},
                                                {RandomRelic, "RandomRelic"},
                                                {SkinCostume, "SkinCostume"},
                                                {SkinItem, "SkinItem"},
                                                {UnlimitGear, "UnlimitGear"},
                                                {MaxPackage, "MaxPackage"}});
    // Position within a run of enumerators, counted from 1: Relic3 measured from Relic1 is 2 + 1 =
    // 3, which gives "Relic3".
    const auto ordinalFrom = [type](eRewardType first) { return static_cast<int>(type) - static_cast<int>(first) + 1; };
    std::string name(enumerator);
    if (IsRelic(type)) name = Format("Relic{0}", ordinalFrom(Relic1));
    if (type >= RandomEquip_Grade1 && type <= RandomEquip_Grade5) {
        name = Format("RandomEquip_Grade{0}", ordinalFrom(RandomEquip_Grade1));
    }
    return "There is No Appliment of " + name;
}

// Reads one amount out of the current vacation package. The callers fix the meaning of the
// positions: 0 is the medals, 1 is the time, so the package's rewards must keep that order. No
// package, or a shorter reward list, gives 0.
int VacationPackageAmount(size_t position) {
    const auto& package = DataManager::GameData().ShopVacationPackageData;
    if (!package) return 0;
    const std::vector<RewardData> rewards = ShopPackageDataExtensions::GetRewardDatas(*package);
    return position < rewards.size() ? rewards[position].rewardAmount : 0;
}

}  // namespace

// Resolves a bare name in three steps: the key table, then a relic's own table row, then the names
// that need a number from the player's data or the tables. Names that are patterns come back
// unfilled, and the overload with an amount fills them.
std::string LocalizeManager::Localize(eRewardType type) {
    using enum eRewardType;
    if (const std::string_view key = NameKey(type); !key.empty()) return Localize(key);
    if (IsRelic(type)) {
        // A relic that the game data doesn't hold falls through to the switch and ends in Unnamed,
        // as "There is No Appliment of Relic3" for Relic3.
        if (const auto relic = DataManager::GameData().GetRelic(type)) return Localize(relic->TableData()->nameKey);
    }
    switch (type) {
        case HeroPass:
            return Localize(Localize_Colosseum4) + " " +
                   Format(Localize(Localize_Colosseum7), DataManager::UserData().PassSeason);
        case BonusPvPTicketMax:
            return Format(Localize(Localize_Colosseum20), DataManager::GetDefineInt(Define_HERO_PASS_MAX));
        case TimeVacation: return Format(Localize(Localize_Shop53), VacationPackageAmount(1));
        case VacationMedal: return Format(Localize(Localize_Shop52), VacationPackageAmount(0));
        default: return Unnamed(type);
    }
}

// The no-break space keeps the "x" and the number together when a line wraps. A name "Stone" with
// a count of 3 reads "Stone x 3".
std::string LocalizeManager::Counted(std::string_view name, int64_t count) {
    return Format("{0} x\u00A0{1}", name, count);
}

// Names a reward together with its amount. What rewardAmount and itemKey mean depends on the type:
// the amount may be a quantity, seconds or the key of a skin, and itemKey is read only for merge
// stones, gears and graded equipment. When a table lookup fails, the case breaks out to the bare
// name at the end.
std::string LocalizeManager::Localize(eRewardType type, int rewardAmount, std::string_view itemKey) {
    using enum eRewardType;
    // A counted type with an amount of 0 or less goes on to the switch, where it gets its name
    // without a number.
    if (IsCounted(type) && rewardAmount > 0) return Counted(Localize(type), rewardAmount);
    switch (type) {
        case GoldTicket_02H: return Format(Localize(type), 2);
        case GoldTicket_12H: return Format(Localize(type), 12);
        case GoldTicket_48H: return Format(Localize(type), 48);
        case MysteryGear: return Localize(Localize_Gear16);
        case MergeStonePiece: return Format(Localize(Localize_Popup128), rewardAmount);
        case UnlimitGear: return Localize(Localize_Gear15);
        // Whole hours only, as the division drops the rest: 7200 seconds show as 2, and 5400 as 1.
        case BonusOfflineSecond: return Format(Localize(type), rewardAmount / kSecondsPerHour);
        case SkipFactoryUpgrade:
        case SkipAdsDayPass: return Format(Localize(type), rewardAmount);
        case MergeStone:
            // MergeStone has no entry in NameKey, so an unknown itemKey ends in the text from
            // Unnamed.
            if (const auto* stone = DataManager::GetTableMergeData(itemKey)) {
                return Counted(Localize(stone->nameKey), rewardAmount);
            }
            break;
        case Gear:
            if (const auto* gear = DataManager::GetTableGearData(itemKey)) {
                // The table holds minutes while the time text is built from seconds: a gear of 90
                // is passed on as 5400.
                return Localize(Localize_Gear1) + " " + Util::GetTimeTopText(gear->gearMinite * kSecondsPerMinute);
            }
            break;
        case RandomEquip_Grade1:
        case RandomEquip_Grade2:
        case RandomEquip_Grade3:
        case RandomEquip_Grade4:
        case RandomEquip_Grade5:
            // An offer of one item at a grade names both, as the store's sheet lists it.
            if (const auto* item = DataManager::GetTableItemData(itemKey)) {
                // Turns the reward's place in its run into a grade: RandomEquip_Grade3 is 2 places
                // after RandomEquip_Grade1, plus 1 makes grade 3. Both enums must keep their
                // grades consecutive, and eGradeType must count its first grade as 1.
                const auto grade =
                    static_cast<eGradeType>(static_cast<int>(type) - static_cast<int>(RandomEquip_Grade1) + 1);
                return Format("{0} ({1})", Localize(item->nameKey), Localize(grade));
            }
            break;
        case SkinCostume:
            // For a costume the amount is no quantity but the key of the skin's row: an amount of
            // 12 looks up "12".
            if (const auto* skin = DataManager::GetTableSkinItemData(ToText(rewardAmount))) {
                return Localize(skin->nameKey);
            }
            break;
        default: break;
    }
    return Localize(type);
}

// Picks the longer text under a reward. Relics share one text, a few types have a pattern that
// takes the amount, and the others use a fixed text. The pattern list is asked first, so a type
// entered in both lists would use its pattern.
std::string LocalizeManager::LocalizeDescription(const RewardData& reward) {
    using enum eRewardType;
    const eRewardType type = reward.rewardType;
    if (IsRelic(type)) return Localize(Localize_RelicEtc1);

    // SkipFactoryUpgrade and SkipAdsDayPass reuse their name's pattern, so their description reads
    // the same as their name with the amount.
    const std::string_view formatKey = NameOf(type, {},
                                              {{RaidTicket, Localize_Shop48},
                                               {PvPTicket, Localize_Colosseum19},
                                               {BossChallengeTicket, Localize_Shop57},
                                               {SkipFactoryUpgrade, NameKey(SkipFactoryUpgrade)},
                                               {SkipAdsDayPass, NameKey(SkipAdsDayPass)}});
    if (!formatKey.empty()) return Format(Localize(formatKey), reward.rewardAmount);

    return Localize(NameOf(type, {},
                           {{Jewel, Localize_Shop35},
                            {NormalEquipment, Localize_Shop33},
                            {HighEquipment, Localize_Shop34},
                            {SkillBook, Localize_Shop32},
                            {GoldTicket_02H, Localize_Shop38},
                            {GoldTicket_12H, Localize_Shop38},
                            {GoldTicket_48H, Localize_Shop38},
                            {Gear, Localize_Shop51},
                            {UnlimitGear, Localize_Shop51},
                            {Rune, Localize_Shop60},
                            {OfflineSecondAdventure, Localize_Shop40},
                            {BonusOfflineSecond, Localize_Shop40},
                            {SkinCostume, Localize_Shop36},
                            {SkinItem, Localize_Shop36},
                            {SkipAdsAll, Localize_Shop49},
                            {BonusRaidTicketMax, Localize_Shop50},
                            {BonusBossChallengeTicketMax, Localize_Shop58},
                            {BonusBossChallengeRelic, Localize_Shop59}}));
}

// Builds the name followed by the count with its sign and unit: an operator "+", a count of 50 and
// a suffix "%" give "+50%" after the reward's name.
std::string LocalizeManager::LocalizeAdventureReward(const TableAdventureItemData& row, bool isOperatorColor) {
    std::string count = Format("{0}{1:#}{2}", row.operatorText, row.rewardCount, Localize(row.suffixTextKey));
    // Coloured before the name is joined on, so that only the count is green.
    if (isOperatorColor) count = UtilRichText::SetColor(count, "00ff00");
    return Format("{0} {1}", Localize(static_cast<eRewardType>(row.adventureRewardType)), count);
}

/*
 * Finds the picture for an enumerator by way of a sprite name: the overloads pick a name, mostly
 * from a short NameOf table, and pass it to GetSprite(name), which alone asks Sprites. Rewards and
 * jewel counts may first need the game's tables or the player's data. The second argument of
 * NameOf is the picture for whatever has no pair, so a forgotten enumerator shows that one and is
 * not reported here. Nothing is cached in these functions.
 */
#include "flow/ResourceManager.h"

#include "data/DataManager.h"
#include "data/enums/GrowthEnums.h"
#include "data/state/GameData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/user/eCoinType.h"
#include "engine/render/Sprite.h"
#include "flow/NameTable.h"

namespace ResourceManager {

// The end of every path here. NameOf returns a string_view, which is what leads the other
// overloads to this one rather than back to themselves.
const Sprite* GetSprite(std::string_view name) {
    return Sprites::Find(name);
}

// Gold has no pair and takes ui_1. Several names stand again in the reward table below, such as
// ui_49 for Weapon and WeaponCoin, or ui_477 for Rune, so a new picture for a coin has to be
// entered in both.
const Sprite* GetSprite(eCoinType type) {
    using enum eCoinType;
    return GetSprite(NameOf(type, "ui_1",
                            {{Jewel, "ui_2"},
                             {Weapon, "ui_49"},
                             {Helmet, "ui_50"},
                             {NormalPiece, "ui_62"},
                             {HighPiece, "ui_63"},
                             {Medal, "ui_48"},
                             {MP, "ui_98"},
                             {RaidJewel, "ui_345"},
                             {RaidColdJewel, "ui_361"},
                             {RaidPoisionJewel, "ui_346"},
                             {RaidFireJewel, "ui_391"},
                             {Crown, "ui_416"},
                             {Rune, "ui_477"}}));
}

// Checks the special cases first, then the table. Only MergeStone uses itemKey; for other rewards
// it may stay empty.
const Sprite* GetSprite(eRewardType type, std::string_view itemKey) {
    using enum eRewardType;
    if (type == MergeStone) {
        // A key without a row in the merge table is no failure: the code goes on to the checks
        // below, and as MergeStone has no pair in the table there, its picture is then the general
        // fallback.
        if (const auto* stone = DataManager::GetTableMergeData(itemKey)) return GetSprite(stone->spriteName);
    }
    // Compares enumerator values, so Relic1 to Relic8 must stay together in eRewardType, in this
    // order, with nothing else declared between them. The same holds for the RandomEquip grades
    // below.
    if (type >= Relic1 && type <= Relic8) {
        const auto relic = DataManager::GameData().GetRelic(type);
        // Without a relic this calls the same overload again, with Rune, which ends at ui_477.
        // Rune must therefore stay outside the relic range, or the call could repeat without end.
        return relic ? GetSprite(relic->TableData()->iconNameEnable) : GetSprite(Rune);
    }
    if (type >= RandomEquip_Grade1 && type <= RandomEquip_Grade5) return GetSprite("ui_455");
    // Medal and VacationMedal share ui_48 on purpose of the table, not by a rule in code: each
    // reward needs its own pair even where the picture is the same. A reward without one shows
    // ui_2, the picture of the Jewel coin.
    return GetSprite(NameOf(type, "ui_2",
                            {{NormalEquipment, "ui_86"},
                             {MergeStonePiece, "ui_62"},
                             {HighEquipment, "ui_166"},
                             {SkillBook, "ui_139"},
                             {Medal, "ui_48"},
                             {VacationMedal, "ui_48"},
                             {WeaponCoin, "ui_49"},
                             {HelmetCoin, "ui_50"},
                             {GoldTicket_02H, "ui_240"},
                             {GoldTicket_12H, "ui_241"},
                             {GoldTicket_48H, "ui_242"},
                             {RaidTicket, "ui_344"},
                             {RaidPoisionJewel, "ui_346"},
                             {RaidColdJewel, "ui_361"},
                             {RaidFireJewel, "ui_391"},
                             {RaidJewel, "ui_345"},
                             {MysteryGear, "ui_382"},
                             {PvPTicket, "ui_451"},
                             {BossChallengeTicket, "ui_504"},
                             {Rune, "ui_477"},
                             {OfflineSecondAdventure, "ui_156"},
                             {SkipAdsFairy, "ui_266"},
                             {SkipAdsAll, "ui_267"},
                             {BonusOfflineSecond, "ui_165"},
                             {SkipFactoryUpgrade, "ui_245"},
                             {SkipAdsDayPass, "ui_297"},
                             {BonusRaidTicketMax, "ui_363"},
                             {HeroPass, "ui_423"},
                             {BonusPvPTicketMax, "ui_450"},
                             {TimeVacation, "ui_467"},
                             {BonusBossChallengeTicketMax, "ui_480"},
                             {BonusBossChallengeRelic, "ui_519"}}));
}

// A pack type without a pair falls back to ui_2, the same picture that the Jewel coin has.
const Sprite* GetSprite(eShopJewelType type) {
    using enum eShopJewelType;
    return GetSprite(NameOf(type, "ui_2",
                            {{Handful, "ui_169"},
                             {Mound, "ui_170"},
                             {Sack, "ui_171"},
                             {Barrel, "ui_172"},
                             {Box, "ui_173"},
                             {Wagon, "ui_174"}}));
}

// The pairs are searched from the top and their order carries no meaning: courage is ui_58
// although it stands after ui_60. Read the name from the pair, never from its position.
const Sprite* GetSprite(eAbilityType type) {
    using enum eAbilityType;
    return GetSprite(NameOf(type, "ui_53",
                            {{hp, "ui_54"},
                             {def, "ui_55"},
                             {power, "ui_56"},
                             {time, "ui_57"},
                             {atkSpeed, "ui_59"},
                             {critical, "ui_60"},
                             {courage, "ui_58"},
                             {lifeTime, "ui_107"},
                             {factoryPower, "ui_230"},
                             {level, "ui_231"},
                             {gold, "ui_153"}}));
}

// SuperLegend, Epic and SuperEpic share ui_72, but each needs its pair; without it, the grade
// would drop to ui_68, the picture of an unlisted one.
const Sprite* GetSprite(eItemGrade grade) {
    using enum eItemGrade;
    return GetSprite(NameOf(grade, "ui_68",
                            {{Rare, "ui_69"},
                             {Unique, "ui_70"},
                             {Legend, "ui_71"},
                             {SuperLegend, "ui_72"},
                             {Epic, "ui_72"},
                             {SuperEpic, "ui_72"}}));
}

// Skins have a grade type and pictures of their own, so a change to the item grades above does not
// reach them. The three highest pairs share ui_448.
const Sprite* GetSprite(eSkinGrade grade) {
    using enum eSkinGrade;
    return GetSprite(NameOf(grade, "ui_75",
                            {{Rare, "ui_76"},
                             {Unique, "ui_77"},
                             {Legend, "ui_78"},
                             {SuperLegend, "ui_448"},
                             {Epic, "ui_448"},
                             {SupterEpic, "ui_448"}}));
}

// An element without a pair gets ui_362; Normal is listed and so is not the fallback here.
const Sprite* GetSprite(eSkinElemental element) {
    using enum eSkinElemental;
    return GetSprite(NameOf(element, "ui_362", {{Normal, "ui_356"}, {Poision, "ui_355"}, {Fire, "ui_393"}}));
}

const Sprite* GetSprite(eTrainingGrade grade) {
    using enum eTrainingGrade;
    return GetSprite(NameOf(grade, "ui_114", {{Rare, "ui_115"}, {Unique, "ui_116"}}));
}

// Shares enumerator names with eAbilityType but not always pictures: hp is ui_154 here and ui_54
// there. The using enum stays inside each function because the two sets of names would clash in a
// common scope.
const Sprite* GetSprite(eSkillAbilityType type) {
    using enum eSkillAbilityType;
    return GetSprite(NameOf(type, "ui_152",
                            {{gold, "ui_153"},
                             {hp, "ui_154"},
                             {statue, "ui_158"},
                             {atk, "ui_155"},
                             {superHero, "ui_160"},
                             {time, "ui_156"},
                             {invincible, "ui_157"},
                             {power, "ui_159"}}));
}

// Two choices in one: the reward type selects the table, the booster type the row. Mp is ui_189
// when free and ui_190 for an ad. Gold has a pair only under Ads, so a free Gold gives the plain
// gift ui_187, as does any reward type other than these two.
const Sprite* GetSprite(eFairyBoosterType type, eFairyRewardType rewardType) {
    using enum eFairyBoosterType;
    constexpr std::string_view kPlainGift = "ui_187";
    switch (rewardType) {
        case eFairyRewardType::Free: return GetSprite(NameOf(type, kPlainGift, {{Mp, "ui_189"}, {Atk, "ui_191"}}));
        case eFairyRewardType::Ads:
            return GetSprite(NameOf(type, kPlainGift, {{Gold, "ui_188"}, {Mp, "ui_190"}, {Atk, "ui_192"}}));
        default: return GetSprite(kPlainGift);
    }
}

const Sprite* GetSprite(eBoosterType type) {
    return GetSprite(type == eBoosterType::Product ? "ui_195" : "ui_194");
}

// These three names also serve the coins RaidColdJewel, RaidPoisionJewel and RaidFireJewel, so
// redrawing one of the sprites changes both places.
const Sprite* GetSprite(eRaidType type) {
    using enum eRaidType;
    return GetSprite(NameOf(type, "ui_361", {{FrostQueen, "ui_346"}, {MagmaLord, "ui_391"}}));
}

// The numbers do not follow the order of the pairs: Bow is ui_219 and Dagger ui_217. A class
// without a pair gets ui_215.
const Sprite* GetSpriteClassIcon(eClassType type) {
    using enum eClassType;
    return GetSprite(NameOf(type, "ui_215",
                            {{Bow, "ui_219"},
                             {Dagger, "ui_217"},
                             {Wand, "ui_222"},
                             {Axe, "ui_216"},
                             {Pistol, "ui_220"},
                             {Spear, "ui_218"},
                             {Boom, "ui_221"}}));
}

// Only three grades have a background of their own; the rest, SuperLegend and Epic among them,
// take ui_308.
const Sprite* GetSpriteItemOptionBackground(eGradeType grade) {
    using enum eGradeType;
    return GetSprite(NameOf(grade, "ui_308", {{Rare, "ui_305"}, {Unique, "ui_306"}, {Legend, "ui_307"}}));
}

// GameData makes the choice from the count; this only turns its answer into a sprite.
const Sprite* GetSpriteJewel(int jewelCount) {
    return GetSprite(DataManager::GameData().GetSpriteJewel(jewelCount));
}

}  // namespace ResourceManager

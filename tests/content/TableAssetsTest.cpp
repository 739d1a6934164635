// Every sprite, template, skeleton, clip and sound that a row names exists.
#include <climits>
#include <filesystem>
#include <set>

#include "content/ContentTest.h"
#include "data/enums/SkinEnums.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

using TableAssets = ContentTest;

// A missing skeleton and a missing clip fail with the same message. The null test has to come
// first, because the clip is looked up through the skeleton pointer.
void ExpectClip(const std::string& skeletonName, const std::string& clip) {
    const SkeletonData* skeleton = Skeletons::Find(skeletonName);
    EXPECT_TRUE(skeleton && skeleton->FindAnimation(clip)) << skeletonName << " has no clip " << clip;
}

// Whether a column goes through Require or RequireIfSet is the rule being tested: the first
// rejects an empty cell, the second lets it pass. Moving a column from one to the other changes
// what the tables may leave out.
TEST_F(TableAssets, SpritesExist) {
    const auto isSprite = Sprites::Exists;
    RequireIfSet(isSprite, tables.TableMonsterDictionary, &TableMonsterData::spriteName);
    Require(isSprite, tables.TableFactoryLineDictionary, &TableFactoryLineData::spriteBGName);
    // The right skin name does double duty. Here it must name a sprite, while the skeleton tests
    // look up the same cell as a slot on each hero, so a new value has to satisfy both.
    Require(isSprite, tables.TableItemResourceDictionary, &TableItem_ResourceData::iconSpriteName,
            &TableItem_ResourceData::rightSkinName, &TableItem_ResourceData::rightSpriteName);
    // An item may do without a left side, a back piece or bullets of its own, but a name that is
    // given must still be a sprite.
    RequireIfSet(isSprite, tables.TableItemResourceDictionary, &TableItem_ResourceData::leftSkinName,
                 &TableItem_ResourceData::leftSpriteName, &TableItem_ResourceData::backSkinName,
                 &TableItem_ResourceData::mainBulletSpriteName, &TableItem_ResourceData::subBulletSpriteName);
    Require(isSprite, tables.TableItemOptionDictionary, &TableItemOptionData::iconName);
    // Unlike the icon of an option, its helmet mark may be left out.
    RequireIfSet(isSprite, tables.TableItemOptionDictionary, &TableItemOptionData::helmetMarkIconName);
    RequireIfSet(isSprite, tables.TableBulletDictionary, &TableBulletData::spriteName);
    Require(isSprite, tables.TableAbnormalDictionary, &TableAbnormalData::iconName);
    Require(isSprite, tables.TableElementalDictionary, &TableElementalData::iconName);
    Require(isSprite, tables.TableMergeDictionary, &TableMergeData::spriteName);
    Require(isSprite, tables.TableSkillDictionary, &TableSkillData::IconName);
    Require(isSprite, tables.TableTrainingDictionary, &TableTrainingData::spriteIconName,
            &TableTrainingData::spriteGainIconName);
    Require(isSprite, tables.TableRelicDictionary, &TableRelicData::iconNameEnable, &TableRelicData::IconNameDisable);
    Require(isSprite, tables.TableChestDictionary, &TableChestData::boxIconName);
    Require(isSprite, tables.TableGearDictionary, &TableGearData::IconName);
    Require(isSprite, tables.TableShopDictionary, &TableShopData::IconName);
    Require(isSprite, tables.TableShopDailyDictionary, &TableShopDailyData::IconName);
    Require(isSprite, tables.TableAdventureItemDictionary, &TableAdventureItemData::iconName);
    Require(isSprite, tables.ResourceFactoryLineGradeDictionary, &ResourceFactoryLineGradeData::SpriteTopBar,
            &ResourceFactoryLineGradeData::SpriteExitZoneTopBar, &ResourceFactoryLineGradeData::SpriteExitZoneTrap,
            &ResourceFactoryLineGradeData::SpriteGear, &ResourceFactoryLineGradeData::SpriteGrade,
            &ResourceFactoryLineGradeData::SpriteSideBar);
    Require(isSprite, tables.ResourceBattleSkinDictionary, &ResourceBattleSkinData::SpriteCenterFloor,
            &ResourceBattleSkinData::SpriteFloor1, &ResourceBattleSkinData::SpriteFloor2);
    Require(isSprite, tables.ResourceRaidSkinDictionary, &ResourceRaidSkinData::SpriteSky,
            &ResourceRaidSkinData::SpriteCenterFloor, &ResourceRaidSkinData::SpriteFloor1,
            &ResourceRaidSkinData::SpriteFloor2);
}

// Template names are looked up in the current set of templates, which the engine of the fixture
// has to have set up first. The effect columns may be empty, whereas the objects themselves must
// have a template.
TEST_F(TableAssets, TemplatesExist) {
    const auto isTemplate = [](const std::string& name) { return Templates::Current().Contains(name); };
    Require(isTemplate, tables.TableCharacterDictionary, &TableCharacterDataEx::templateName);
    Require(isTemplate, tables.TableMonsterDictionary, &TableMonsterData::templateName);
    Require(isTemplate, tables.TableAffectDictionary, &TableAffectData::templateName);
    RequireIfSet(isTemplate, tables.TableAffectDictionary, &TableAffectData::effectName);
    Require(isTemplate, tables.TableBulletDictionary, &TableBulletData::templateName);
    RequireIfSet(isTemplate, tables.TableBulletDictionary, &TableBulletData::effectName);
    RequireIfSet(isTemplate, tables.TableAbnormalDictionary, &TableAbnormalData::effectName);
    RequireIfSet(isTemplate, tables.TableItemActionDictionary, &TableItemActionData::preEffectKey);
}

// Joins three tables: the monster row leads to its resource row for the skeleton and to its action
// rows for the clip names.
TEST_F(TableAssets, MonstersHaveTheClipsOfTheirActions) {
    for (const auto& monster : tables.TableMonsterDictionary) {
        const auto* resource = tables.GetResourceMonsterData(monster.resourceKey);
        // Stops the whole test, since the loop below reads the skeleton name through this pointer.
        // Monsters after the broken row are then not checked.
        ASSERT_TRUE(resource) << monster.Key;
        for (const auto* action : tables.GetTableMonsterActionList(monster.actionKeyList, INT_MAX)) {
            ExpectClip(resource->SkeletonData, action->animationName);
        }
    }
}

// A costume is shown on two skeletons, one for the hero and one for the reveal. Both rows are
// found by the same resource key, but each skeleton has its own column for the skin name.
TEST_F(TableAssets, HeroesHaveTheirCostumesAndTheClipsOfEveryAction) {
    for (const auto& skin : tables.TableSkinItemDictionary) {
        // Only costumes point at character resources. The resource key of other skins belongs to
        // the item resource table.
        if (static_cast<eSkinType>(skin.skinType) != eSkinType::Costume) continue;
        const auto* resource = tables.GetResourceCharacterData(skin.resourceKey);
        const auto* reveal = tables.GetResourceOpenCharacterData(skin.resourceKey);
        ASSERT_TRUE(resource && reveal) << skin.Key;
        const SkeletonData* skeleton = Skeletons::Find(resource->SkeletonData);
        const SkeletonData* revealSkeleton = Skeletons::Find(reveal->SkeletonData);
        // A skeleton that fails to load ends the condition before the skin is looked up, so it is
        // reported against this skin and the loop goes on.
        EXPECT_TRUE(skeleton && skeleton->FindSkin(skin.skeletonCharacterSkinName)) << skin.Key;
        EXPECT_TRUE(revealSkeleton && revealSkeleton->FindSkin(skin.skeletonCharacterOpenSkinName)) << skin.Key;
    }
    for (const auto& hero : tables.ResourceCharacterDictionary) {
        // Pairs each hero with each item action, because the check does not ask which hero may use
        // which item. With 5 heroes and 20 actions that makes 100 lookups, and a new action needs
        // its clip on all the hero skeletons.
        for (const auto& action : tables.TableItemActionDictionary) ExpectClip(hero.SkeletonData, action.animationName);
    }
}

// An empty clip name is passed to the lookup like any other, so it is not skipped as an optional
// column would be.
TEST_F(TableAssets, SoundsExist) {
    Require([&](const std::string& name) { return Audio::Current().FindClip(name) != nullptr; },
            tables.TableSoundDictionary, &TableSoundData::clip);
}

}  // namespace

// Every skeleton loads, and those that fight have what the battle asks of them.
#include "content/ContentTest.h"
#include "engine/base/Diagnostics.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace {

using SkeletonAssets = ContentTest;

// Each event of an attack clip launches one attack, so their number sets the damage.
struct ClipNeed {
    std::string_view name;
    std::size_t attacks = 0;
};

void ExpectClips(std::string_view skeletonName, std::initializer_list<ClipNeed> needs) {
    const SkeletonData* skeleton = Skeletons::Find(skeletonName);
    ASSERT_TRUE(skeleton) << skeletonName;
    for (const ClipNeed& need : needs) {
        const Clip* clip = skeleton->FindAnimation(need.name);
        EXPECT_TRUE(clip && clip->events.size() == need.attacks) << need.name << " of " << skeletonName;
    }
}

TEST_F(SkeletonAssets, AllLoad) {
    for (const std::string& name : SkeletonLibrary::Current().Names()) EXPECT_NO_THROW(Skeletons::Find(name)) << name;
    EXPECT_THAT(Diagnostics::Problems(), testing::IsEmpty());
}

TEST_F(SkeletonAssets, HeroesCanFightAndWearEveryItem) {
    for (const auto& hero : tables.ResourceCharacterDictionary) {
        SCOPED_TRACE(hero.SkeletonData);
        ExpectClips(hero.SkeletonData,
                    {{"idle"}, {"move"}, {"equip"}, {"hit"}, {"die"}, {"attack", 1}, {"attack2", 2}, {"attack3", 1}});
        ASSERT_FALSE(HasFailure());
        const SkeletonData& skeleton = *Skeletons::Find(hero.SkeletonData);
        EXPECT_TRUE(skeleton.FindBone(DataManager::GetDefineName("SKELETON_BONE_SHOT_NAME")));
        // The attack state ends by the length of the clip then playing, which is already the queued idle.
        EXPECT_LE(skeleton.FindAnimation("idle")->length, skeleton.FindAnimation("attack")->length);
        RequireIfSet([&](const std::string& slot) { return skeleton.FindSlot(slot) != nullptr; },
                     tables.TableItemResourceDictionary, &TableItem_ResourceData::leftSkinName,
                     &TableItem_ResourceData::rightSkinName);
    }
}

TEST_F(SkeletonAssets, MonstersAndAlliesCanFight) {
    ExpectClips("zombie", {{"idle"}, {"move"}, {"equip"}, {"hit"}, {"in"}, {"die"}, {"attack", 1}});
    ExpectClips("robot", {{"idle"}, {"in"}, {"attack", 1}});
    ExpectClips("statue", {{"idle"}, {"hit"}});
    for (const auto& monster : tables.ResourceMonsterDictionary) {
        ExpectClips(monster.SkeletonData, {{"idle"}, {"run"}, {"hit"}, {"attack", 1}, {"attack2", 1}, {"attack3", 1}});
        ASSERT_FALSE(HasFailure());
        EXPECT_TRUE(Skeletons::Find(monster.SkeletonData)->FindBone("head")) << monster.SkeletonData;
    }
}

}  // namespace

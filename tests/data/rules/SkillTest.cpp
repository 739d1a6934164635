/*
 * Checks drawing, owning, equipping and cooling down of skills. A skill the player owns is in
 * skillDataList until it is equipped, when it moves to a slot, so Game has to look in both places
 * to find it, count it or add up its power. Tests make their state with Own and EquipLastOwned
 * after Start, and use Restart to see what survives a save.
 */
#include "data/DataTest.h"
#include "data/state/skill/SkillData.h"

namespace {

class SkillTest : public DataTest {
protected:
    SkillTest() {
        Rows("Skill",
             "Key|unlockWorld|coolTime\n"
             "SupportUnit_251010006|0|30\n"
             "StatueGold_251010005|0|30\n"
             "comet|2|30");
    }

    // The view has to last only for this call, so passing the Key of a skill just drawn is fine:
    // the drawn record lives until the end of the caller's full expression.
    static std::shared_ptr<SkillData> Own(std::string_view key) {
        return User().skillDataList.emplace_back(Game().GetDrawSkillData(key));
    }
    // The slot takes its share of the skill before the list drops it. Whatever the first slot held
    // is replaced.
    static void EquipLastOwned() {
        User().skillSlotDataList[0]->skillData = User().skillDataList.back();
        User().skillDataList.pop_back();
    }
    // A false answer means that a hundred draws did not bring the skill, while a true one stops at
    // the first hit.
    static bool CanDraw(std::string_view key) {
        for (int i = 0; i < 100; ++i) {
            if (Game().GetDrawSkillData()->Key == key) return true;
        }
        return false;
    }
};

TEST_F(SkillTest, TheFirstTwoDrawsAreFixedAndAdventureSkillsMustBeOwned) {
    Start();
    // The first draw has to be owned before the second is made, because the fixed draws go by what
    // the player has.
    EXPECT_EQ(Own(Game().GetDrawSkillData()->Key)->Key, "SupportUnit_251010006");
    EXPECT_EQ(Own(Game().GetDrawSkillData()->Key)->Key, "StatueGold_251010005");
    EXPECT_FALSE(CanDraw("comet"));
    Own("comet");
    EXPECT_TRUE(CanDraw("comet"));
    // Equipping takes the comet out of the list of owned skills, and with that out of the draw.
    EquipLastOwned();
    EXPECT_FALSE(CanDraw("comet"));
}

TEST_F(SkillTest, OwnedAndEquippedSkillsCountButEmptySlotsOfASaveDoNot) {
    Define("SKILL_POWER_VALUE", 2);
    Start();
    EXPECT_EQ(Game().SkillPower(), 1);
    Own("StatueGold_251010005");
    GameData_SkillData_Extensions::UpgradeSkill(*Own("comet"), SkillData("comet"));
    EquipLastOwned();

    Restart();
    EXPECT_TRUE(GameData_SkillSlotData_Extensions::IsEmpty(*User().skillSlotDataList[1]));
    // Empty slots read back from the save must not be found under an empty key.
    EXPECT_EQ(Game().GetSkillData(""), nullptr);
    EXPECT_TRUE(GameData_SkillData_Extensions::IsEquip(*Game().GetSkillData("comet")));
    // One of the two is in the list and the other in a slot.
    EXPECT_EQ(Game().GetSkillCollectCount(), 2);
    EXPECT_EQ(Game().SkillPower(), 8);
}

TEST_F(SkillTest, DrawsGetDearerAndTheirLimitRisesEverySoManyLevels) {
    Define("SKILL_JEWEL_DEFAULT", 100);
    Define("SKILL_JEWEL_INCREASE", 50);
    Define("SKILL_JEWEL_MAX", 300);
    Define("SKILL_DRAW_DEFAULT", 5);
    Define("SKILL_DRAW_CHARGE_AMOUNT", 3);
    Define("SKILL_DRAW_CHARGE_LEVEL", 10);
    Start();
    // The price is 100 plus 50 for each draw: 3 draws give 250, and 5 would give 350 but stop at
    // 300. Two thousand million draws would overflow a 32-bit product, and must still end at the
    // maximum.
    for (const auto& [draws, price] : {std::pair{0, 100}, {3, 250}, {5, 300}, {2'000'000'000, 300}}) {
        User().skillDrawCount = draws;
        EXPECT_EQ(Game().GetSkillDrawPrice(), price);
    }
    // Level 9 has no full step of ten, so the limit stays 5. Level 10 adds 3, and the next rise
    // moves on to level 20.
    for (const auto& [level, limit, nextLevel] : {std::tuple{9, 5, 10}, {10, 8, 20}}) {
        User().level = level;
        EXPECT_EQ(Game().GetSkillDrawMaxCount(), limit);
        EXPECT_EQ(Game().GetSkillDrawUnlockLevel(), nextLevel);
    }
}

TEST_F(SkillTest, ACoolDownEndsJustAfterItsTimeOrWithARestart) {
    using GameData_SkillData_Extensions::IsAvailable;
    Start();
    const auto comet = Own("comet");
    comet->useTime = UtilTime::Now();
    // After exactly the 30 seconds of its row the skill is still cooling, so the comparison is a
    // strict one.
    Pass(30);
    EXPECT_FALSE(IsAvailable(*comet));
    Pass(0.1);
    EXPECT_TRUE(IsAvailable(*comet));

    comet->useTime = UtilTime::Now();
    Restart();
    EXPECT_TRUE(IsAvailable(*Game().GetSkillData("comet")));
}

}  // namespace

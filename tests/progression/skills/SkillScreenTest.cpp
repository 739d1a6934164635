/*
 * Drives the skill screen through scripted taps and checks the user's data behind it, covering
 * slots, draws and the details of a skill. The fixture writes the level and the owned skills
 * straight into the user's data, then leaves and re-enters the screen so that it is built from
 * them. Owned skills and slotted skills are two separate lists, and equipping moves a skill from
 * one to the other. The tests compare both lists, order included, so a lost or doubled skill shows
 * up.
 */
#include "app/GameTest.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/unit/CharacterData.h"
#include "data/state/user/UserExtensions.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

#include "TableKeys/Skill.h"

namespace {

using namespace TableKeys;
using ::testing::ElementsAre;

class SkillScreenTest : public GameTest {
protected:
    // The level must be set before the slot unlock is updated, and the skills added before the
    // screen is entered again.
    void Open(int userLevel, std::initializer_list<std::string_view> owned) {
        Play("start");
        User().level = userLevel;
        GameData_User_Extensions::UpdateSkillSlotUnlock(User());
        for (const auto key : owned) User().skillDataList.push_back(std::make_shared<SkillData>(key));
        Reenter();
    }

    // Going through the world state makes the skill state a real change, so edits made directly to
    // the user's data reach the screen.
    void Reenter() {
        UIManager::Instance()->State->OnChangeState(eGameState::World);
        UIManager::Instance()->State->OnChangeState(eGameState::Skill);
        Play("wait 1");
    }

    // The same button equips a skill from the list and takes off one tapped in its slot, so the
    // argument can be a card or a slot.
    void Choose(const std::string& card) { Play("tap " + card + "\n wait 0.4\n tap BtnEquip\n wait 0.1"); }

    // Builds a fresh hero from the first factory line, so the result reflects the skills held at
    // the time of the call. The float keeps the ratio of two results from being cut to a whole
    // number.
    static float HeroAttack() {
        const FactoryLineData& line = *State().FactoryLineDataList().front();
        CharacterData hero(DataManager::GetTableFactoryLineData(line.Key)->unitKey);
        CharacterDataExtensions::Initialize(hero, line);
        return static_cast<float>(CharacterDataExtensions::GetAbility(hero).atk);
    }

    static std::vector<std::string> Owned() {
        std::vector<std::string> keys;
        for (const auto& skill : User().skillDataList) keys.push_back(skill->Key);
        return keys;
    }

    // An empty slot gives an empty string, so positions in the result match the slots.
    static std::vector<std::string> Slotted() {
        std::vector<std::string> keys;
        for (const auto& slot : User().skillSlotDataList) keys.push_back(slot->skillData ? slot->skillData->Key : "");
        return keys;
    }
};

TEST_F(SkillScreenTest, WithSeveralSlotsThePlayerPicksOneAndSkillsAreNeverLostOrDoubled) {
    const auto meteor = Skill_Matero_251010001;
    const auto hail = Skill_Frost_251010002;
    const auto feast = Skill_FoodHP_251010008;
    Open(20, {meteor, hail, feast});

    Choose("UISkillCard");
    // Slot3 offers no point and its tap must place nothing, so the choice is still open when Slot2
    // is tapped.
    Play("expect-visible Slot2/GoPoint\n expect-hidden Slot3/GoPoint\n tap Slot3\n tap Slot2\n wait 0.3");
    Play("expect-text Slot2 LV.1");
    Choose("UISkillCard");
    Play("tap Slot2\n wait 0.3");
    EXPECT_THAT(Slotted(), ElementsAre("", hail, ""));
    // Meteor went into the slot first, leaving hail and feast. Hail then replaced it, and meteor
    // came back at the end of the list: feast, meteor.
    EXPECT_THAT(Owned(), ElementsAre(feast, meteor));

    // Cancelling, the draw button and leaving each end the choice, and bring the list back.
    Choose("UISkillCard");
    Play("tap ButtonCancel\n wait 0.1\n tap Slot1");
    Choose("UISkillCard");
    Play("tap GoButtonSkillDraw\n wait 0.4\n key escape\n wait 0.1\n tap Slot1");
    Choose("UISkillCard");
    Reenter();
    Play("tap Slot1");
    EXPECT_THAT(Slotted(), ElementsAre("", hail, ""));

    Choose("Slot2");
    EXPECT_THAT(Slotted(), ElementsAre("", "", ""));
    EXPECT_THAT(Owned(), ElementsAre(feast, meteor, hail));
}

TEST_F(SkillScreenTest, ABookBuysADrawPastTheLimitAndADuplicateMergesIntoALevel) {
    Open(13, {});
    // With every skill of the table owned, whatever is drawn must be a duplicate.
    for (const TableSkillData& row : DataManager::GetTableSkillData()) {
        User().skillDataList.push_back(std::make_shared<SkillData>(row.Key));
        User().skillDataList.back()->level = 3;
    }
    // Sets the count to its limit and keeps the value, to show later that a draw paid by book is
    // not counted.
    const int draws = User().skillDrawCount = State().GetSkillDrawMaxCount();
    const int jewels = User().jewel;
    User().skillBook = 1;
    Reenter();
    const float attack = HeroAttack();

    Play(R"(expect-text TextSkillDrawPrice Skill Book x 1
            tap GoButtonSkillDraw
            wait 0.4
            tap UIAlertPopup/ButtonOk
            until UISkillGainPopup/ButtonOk 12
            expect-text Heading LEVEL UP
            expect-text NewSkillCard LV.4
            wait 0.4
            tap UISkillGainPopup/ButtonOk
            expect-hidden GoButtonSkillDraw
            expect-text TextSkillLockCount 15)");
    EXPECT_EQ(User().skillBook, 0);
    EXPECT_EQ(User().jewel, jewels);
    EXPECT_EQ(User().skillDrawCount, draws);
    // Ten skills at level 3 make 30, and the merged duplicate adds one.
    EXPECT_EQ(State().GetAllSkillLevel(), 31);
    EXPECT_NEAR(HeroAttack() / attack, 1.02, 0.002);
}

TEST_F(SkillScreenTest, TheDetailsFollowTheLevel) {
    Open(13, {Skill_Matero_251010001, Skill_StatueGold_251010005});
    for (const auto& skill : User().skillDataList) skill->level = 3;
    // In a raw string the \n inside an expected text stays a backslash and an n, while the real
    // line breaks separate the commands.
    Play(R"(tap UISkillCard
            expect-text UIINSkillAbility1 Damage\n360% x20
            expect-text UIINSkillAbility2 Duration\n8s
            key escape
            tap UISkillCard[2]
            expect-text UIINSkillAbility1 Gold per hit
            expect-text UIINSkillAbility2 Health\n36)");
}

}  // namespace

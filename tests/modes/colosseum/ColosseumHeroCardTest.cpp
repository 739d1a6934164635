/*
 * Shows a hero card by itself and gives it a rival's hero that has been drawn and dressed by the
 * colosseum's own rules. The tests change the grades of the hero's weapon and helmet, enter the
 * card again and read its stars and frame from the scene. They also compare the number of running
 * timers to see whether the card swings. The card shows a change only after SetFactoryData or
 * OnEnter, so each change comes first.
 */
#include "app/GameTest.h"
#include "core/time/TimerManager.h"
#include "data/enums/SkinEnums.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/factory/MachineData.h"
#include "data/state/item/ItemData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "flow/ResourceManager.h"
#include "modes/colosseum/cards/UIColosseumHeroCard.h"
#include "modes/colosseum/rules/ColosseumOpponent.h"

namespace {

class ColosseumHeroCardTest : public GameTest {
protected:
    void SetUp() override {
        Play("start\n show UIColosseumHeroCard\n wait 0.1");
        card = Find<UIColosseumHeroCard>();
        // A rival's hero: dressed, it surely holds a weapon and a helmet.
        const TablePvPRatingData* row = ColosseumOpponent::DrawTeam(User());
        // DrawTeam fills the rival's team as well as returning the rating row, so it has to
        // succeed before the first hero is taken and dressed.
        ASSERT_TRUE(row);
        line = User().pvpAIHero.front();
        ColosseumOpponent::Dress(*line, *row);
    }

    void SetGrades(int weapon, int helmet) const {
        const auto weaponMachine = FactoryDataExtensions::GetMachineWeapon(*line);
        const auto helmetMachine = FactoryDataExtensions::GetMachineHelmet(*line);
        ASSERT_TRUE(weaponMachine && weaponMachine->ItemData() && helmetMachine && helmetMachine->ItemData());
        // The grades are written into the items that the line's machines hold, so the card sees
        // them through the same line.
        weaponMachine->ItemData()->gradeLevel = weapon;
        helmetMachine->ItemData()->gradeLevel = helmet;
    }
    Image& Star(int i) const { return *card->GetNode()->Find("Star" + std::to_string(i))->GetComponent<Image>(); }

    UIColosseumHeroCard* card = nullptr;
    std::shared_ptr<FactoryLineData> line;
};

// Two grades make a star: an odd sum ends in a half star, and the card takes the frame of the whole stars.
TEST_F(ColosseumHeroCardTest, TheStarsCountBothItemsGradesInHalves) {
    struct Case {
        int weapon, helmet, full;
        bool half;
        eSkinGrade frame;
    };
    for (const Case& c : {Case{3, 4, 3, true, eSkinGrade::Unique}, Case{1, 1, 1, false, eSkinGrade::Normal},
                          Case{5, 5, 5, false, eSkinGrade::SuperLegend}}) {
        SCOPED_TRACE(c.weapon * 10 + c.helmet);
        SetGrades(c.weapon, c.helmet);
        card->SetFactoryData(line)->OnEnter(false);
        for (int i = 0; i < 5; ++i) {
            // Grades 3 and 4 sum to 7: stars 0 to 2 are whole, star 3 is the half one and star 4
            // is hidden. Grades 1 and 1 leave only star 0.
            const bool shown = i < c.full || (c.half && i == c.full);
            EXPECT_EQ(Star(i).GetNode()->ActiveSelf(), shown) << i;
            if (shown) {
                EXPECT_EQ(Star(i).GetSprite(), Sprites::Find(i < c.full ? "ui_213" : "ui_401")) << i;
            }
        }
        EXPECT_EQ(card->GetNode()->Find("StarCard")->GetComponent<Image>()->GetSprite(),
                  ResourceManager::GetSprite(c.frame));
    }
}

// A card swings only when asked, and entering it again replaces its timer rather than adding one.
TEST_F(ColosseumHeroCardTest, OnlyASwingingCardKeepsOneTimer) {
    TimerManager* timers = TimerManager::Instance();
    // Other timers may be running, so only the difference counts: none for a still card, and one
    // after two entries of a swinging card.
    const int before = timers->Count();
    card->Anim = false;
    card->SetFactoryData(line)->OnEnter(false);
    EXPECT_EQ(timers->Count(), before);
    card->Anim = true;
    card->OnEnter(false);
    card->OnEnter(false);
    EXPECT_EQ(timers->Count(), before + 1);
}

}  // namespace

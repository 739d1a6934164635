/*
 * Exercises the main screen: its goods counters, its tabs and the ways between game states, and
 * the damage numbers and abnormal marks of the battle display. Tests change the user's data or
 * call the display directly, play some time and read back nodes, texts and pool counts. Those that
 * need the tabs call UnlockTabs first. Those that look for a number's label among the nodes call
 * Looks::Settle before it, because a number popped while nothing draws has no label yet.
 */
#include "UiTest.h"
#include "core/bus/EventManager.h"
#include "data/state/ability/AbilityData.h"
#include "data/state/ability/ElementalData.h"
#include "engine/scene/Looks.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/states/GameStateManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "ui/framework/effects/DamageLabel.h"
#include "ui/screens/main/UIState.h"
#include "ui/screens/main/UIStateTab.h"
#include "ui/screens/stage/UIBaseStageBattle.h"
#include "ui/screens/stage/UIBaseStageStateBattleField.h"

namespace {

class MainUITest : public UiTest {
protected:
    void UnlockTabs() {
        // The level has to be raised before the refresh, which opens the contents according to it.
        User().level = 30;
        ContentUnlockManager::Instance()->RefalshContentAll();
    }
    static int JewelsShown() { return std::stoi(TextAt("UIMenu/TextJewel")); }
    static void SetJewels(int count) {
        User().jewel = count;
        UI().OnRenewalGoods();
    }
    static UIBaseStageBattle& Display() {
        return *GameStateManager::Instance()->GetBattleUIStage<UIBaseStageStateBattleField>()->BaseBattle();
    }
};

TEST_F(MainUITest, ARiseCountsUpFromWhatIsShownAndADropShowsAtOnce) {
    SetJewels(1000);
    Play("wait 0.2");
    const int midway = JewelsShown();
    EXPECT_TRUE(midway > 100 && midway < 1000) << midway;
    // The new rise arrives while the first is still counting, and must go on from the number on
    // show.
    SetJewels(2000);
    Play("wait 0.4");
    EXPECT_TRUE(JewelsShown() > midway && JewelsShown() < 2000);
    SetJewels(90);
    // Read with no time played in between, so the drop cannot be counting down.
    EXPECT_EQ(JewelsShown(), 90);

    User().medal = 12'340'000'000;
    UI().OnRenewalGoods();
    // The wait also shows that the rise towards 2000 was really stopped and does not write over
    // the 90. C stands for a factor of 10^9, so 12,340,000,000 medals read 12.34C.
    Play("wait 0.6\n expect-text TextJewel 90\n expect-text TextMedal 12.34C");
}

TEST_F(MainUITest, TheSelectedTabGrowsAndTheRestShareWhatIsLeft) {
    UnlockTabs();
    // The base width is a fifth of 1080, which is 216, and the selected World tab takes 1.69 of
    // it, about 365.
    EXPECT_NEAR(At("TabWorld")->Size().x, 1.69 * 1080 / 5, 0.01);
    Play("tap TabMerge\n wait 0.6");
    EXPECT_EQ(State().CurrentGameState, eGameState::Merge);
    EXPECT_LT(Distance(At("TabMerge")->Size(), {1.3 * 1080 / 5, 168}), 0.01);
    // Merge takes 1.3 * 216 = 280.8, and the other five tabs share the remaining 799.2 at 159.84
    // each.
    EXPECT_LT(Distance(At("TabWorld")->Size(), {(1080 - 1.3 * 1080 / 5) / 5, 112}), 0.01);
    // The widths must add up to the whole row, so that the tab at the right end meets the edge of
    // the screen.
    EXPECT_NEAR(At("TabShop")->WorldRect().max.x, UI().GetNode()->WorldRect().max.x, 0.001);
}

TEST_F(MainUITest, ATabSelectedAgainAtOnceKeepsItsName) {
    UIStateTab& tab = *UI().State->GetToggledObject(eGameState::World);
    // The switches follow each other faster than the name's animation runs. The last one turns the
    // tab on, and an older one still hiding the name must not win.
    for (const bool on : {false, true, false, true}) {
        tab.SetSwitch(on);
        Play("wait 0.04");
    }
    Play("wait 0.14\n expect-visible TabWorld/TextName");
    EXPECT_GT(At("TabWorld/TextName")->LocalScale().x, 0.8);
}

TEST_F(MainUITest, TheMedalCounterLeadsToTraining) {
    UnlockTabs();
    Play("tap ButtonMedal\n wait 0.6");
    EXPECT_EQ(State().CurrentGameState, eGameState::Training);
}

TEST_F(MainUITest, NoWayIntoTheShopOpensItBeforeItsLevel) {
    // UnlockTabs is not called here, so the level is still the one the game starts with. Neither
    // the three messages nor the tap on the jewel counter may leave the World state.
    for (const eMessage way : {eMessage::OnShopState, eMessage::OnJewelTabClick, eMessage::OnGearShop}) {
        EventManager::Instance()->OnEvent(way);
    }
    Play("tap ButtonJewel\n wait 0.6");
    EXPECT_EQ(State().CurrentGameState, eGameState::World);
}

// The world map is the way out, as it is the way in from the skill's place on the map.
TEST_F(MainUITest, TheSkillScreenPutsTheTabsAwayUntilTheBackKey) {
    UnlockTabs();
    Play("tap TabSkill\n wait 0.6\n expect-hidden TabWorld\n key escape\n wait 0.6\n expect-visible TabSkill");
    EXPECT_EQ(State().CurrentGameState, eGameState::WorldMap);
    // The back key is used up by leaving the skill screen and must not open a popup as well.
    EXPECT_TRUE(Popups().IsEmptyPopup());
}

TEST_F(MainUITest, DamageNumbersObeyTheOptionAndReturnToTheirPool) {
    const int before = SpawnManager::UIPool()->SpawnedCount();
    Display().OnMonsterDamageTextEffect(Infinite(123), ElementalData::Normal().Key, true);
    // Popped while nothing draws, it takes its label once someone looks.
    Looks::Settle();
    // The last argument of the damage call decides the place: true puts the number among the
    // criticals, false under OffsetDamageTextEffect.
    const Node* criticals = At("OffsetCriticalDamageTextEffect");
    const Node* shown = nullptr;
    // Children can be inactive, so the search takes the first one that is really on show.
    for (int i = 0; i < criticals->ChildCount() && !shown; ++i) {
        if (criticals->Child(i)->ActiveSelf()) shown = criticals->Child(i);
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->LocalScale().x, 1.75f);
    DataManager::OptionData().isText = false;
    Display().OnMonsterDamageTextEffect(Infinite(123), ElementalData::Normal().Key, false);
    Display().OnExpTextEffect(120);
    // The two are the critical from before the option went off and the experience text, which the
    // option does not affect. The second damage number adds nothing.
    EXPECT_EQ(SpawnManager::UIPool()->SpawnedCount(), before + 2);
    Play("wait 0.5\n expect-text OffsetExpTextEffect/UITextLabel +EXP 120\n wait 1.1");
    EXPECT_EQ(SpawnManager::UIPool()->SpawnedCount(), before);
}

// While nothing draws a number is only a record: it takes a label and a tween when someone looks, at its age then,
// unless its rise has ended, and goes back to the pool when it would have.
TEST_F(MainUITest, ADamageNumberPoppedUnseenTakesItsLabelOnlyWhenLookedAtAndAtItsAge) {
    const int labels = SpawnManager::UIPool()->SpawnedCount();
    const int tweens = Tweens::PlayingCount();
    Display().OnMonsterDamageTextEffect(Infinite(123), ElementalData::Normal().Key, false);
    Play("wait 0.6");
    Display().OnMonsterDamageTextEffect(Infinite(456), ElementalData::Normal().Key, false);
    // The first number is now 1.1 s old and its rise is over, while the second is 0.5 s old.
    // Looking now should therefore bring up one label, reading 456.
    Play("wait 0.5");
    EXPECT_EQ(SpawnManager::UIPool()->SpawnedCount(), labels);
    EXPECT_EQ(Tweens::PlayingCount(), tweens);

    Looks::Settle();
    EXPECT_EQ(SpawnManager::UIPool()->SpawnedCount(), labels + 1);
    const Node* numbers = At("OffsetDamageTextEffect");
    const Text* shown = nullptr;
    for (int i = 0; i < numbers->ChildCount(); ++i) {
        if (numbers->Child(i)->ActiveSelf()) shown = numbers->Child(i)->GetComponent<Text>();
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetText(), "456");
    // The label starts with the fade of its real age of 0.5 s, not with that of a number just
    // popped.
    EXPECT_NEAR(shown->GetColor().a, DamageLabel::AlphaAt(0.5), 0.05f);
    // This brings the number to an age of 0.9 s, still on show, and the next wait to 1.1 s, when
    // it has to be back in the pool.
    Play("wait 0.4");
    EXPECT_EQ(SpawnManager::UIPool()->SpawnedCount(), labels + 1);
    Play("wait 0.2");
    EXPECT_EQ(SpawnManager::UIPool()->SpawnedCount(), labels);
}

// Where the numbers showing stand is worked out from their own times while their rise and fade wait undrawn: a crowd
// still spreads over the area, and the oldest of it make way.
TEST_F(MainUITest, ACrowdOfDamageNumbersSpreadsAndTheOldestMakeWay) {
    constexpr int kHits = 14;
    for (int i = 0; i < kHits; ++i)
        Display().OnMonsterDamageTextEffect(Infinite(123), ElementalData::Normal().Key, false);
    Play("wait 0.3");
    Looks::Settle();
    std::vector<const Text*> clear;
    int gone = 0;
    const Node* numbers = At("OffsetDamageTextEffect");
    for (int i = 0; i < numbers->ChildCount(); ++i) {
        const Node* number = numbers->Child(i);
        if (!number->ActiveSelf()) continue;
        const auto* label = number->GetComponent<Text>();
        // A number that made way can still be active, so it is recognised by its alpha of 0.
        if (label->GetColor().a == 0) ++gone;
        if (label->GetColor().a > 0.9f) clear.push_back(label);
    }
    // At most ten numbers of a crowd stay visible, so 14 hits leave at least 4 faded out.
    EXPECT_GE(gone, kHits - 10);
    // With fewer than three clear labels the comparison of pairs below would prove next to
    // nothing.
    EXPECT_GE(clear.size(), 3u);
    const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); };
    for (std::size_t i = 0; i < clear.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Rect a = clear[i]->WorldBounds();
            const Rect b = clear[j]->WorldBounds();
            // Neighbours may touch, but no two may share half the area of the smaller one.
            EXPECT_LT(area(a.Intersection(b)), 0.5f * std::min(area(a), area(b)));
        }
    }
}

TEST_F(MainUITest, AbnormalStatesOfOneTypeShareAMark) {
    const auto& rows = DataManager::Instance()->TableAbnormalDictionary;
    const TableAbnormalData& first = *rows.begin();
    std::string other;
    for (const TableAbnormalData& row : rows) {
        // Ends as the key of the last row whose type differs from the first row's, so the two keys
        // need separate marks.
        if (row.abnormalType != first.abnormalType) other = row.Key;
    }
    const auto counts = [] {
        Log shown;
        const Node* marks = Display().GetNode()->Find("AbnormalMarks");
        for (int i = 0; i < marks->ChildCount(); ++i) {
            if (marks->Child(i)->ActiveSelf())
                shown.push_back(marks->Child(i)->GetComponentInChildren<Text>()->GetText());
        }
        return shown;
    };
    Display().OnRenewalMonsterAbnormalMark({first.Key, "unknown", other, first.Key});
    // The first key comes twice and its mark reads 2. The other comes once and its mark has no
    // number, and the unknown key gets no mark at all.
    EXPECT_EQ(counts(), (Log{"2", ""}));
    Display().OnRenewalMonsterAbnormalMark({});
    EXPECT_EQ(counts(), Log{});
}

}  // namespace

/*
 * Looks up texts and icons and checks what comes back when something is missing. Most tests stop
 * at the terms popup, where the shipped tables are loaded and a label is on screen to show a
 * change of language. The missing text case loads a small table of its own instead. Expected texts
 * are mostly built from the tables themselves, so a new wording does not break them.
 */
#include "app/GameTest.h"
#include "data/DataTest.h"
#include "data/GlobalData.h"
#include "data/state/user/eCoinType.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/language/eLanguageType.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class LookupsTest : public GameTest {
protected:
    void SetUp() override { Play("until UITermsPopup"); }
    static std::string Text(std::string_view key) { return LocalizeManager::Localize(key); }
};

TEST_F(LookupsTest, EachLanguageReadsItsOwnColumnAndAnyOtherEnglish) {
    const TableLocalizeData& row = *DataManager::GetLocalizeData("TermsAccept");
    int index = 0;
    // The columns stand in the order of eLanguageType, counted from 0 by index. A column moved
    // here would be compared with another language's text.
    for (const std::string& text : {row.en, row.ko, row.cn, row.tw, row.ru, row.jp, row.fr, row.de, row.pt, row.es}) {
        LocalizeManager::Instance()->ChangeLanguage(eLanguageTypeExtension::ToSystemLanguage(eLanguageType{index++}));
        // The popup stays open throughout, so its label has to follow each change without being
        // built again by the test.
        Play("expect-text UITermsPopup/ButtonOk " + text);
    }
    // This value is none of the ten languages above, so the English column is used.
    LocalizeManager::Instance()->ChangeLanguage(SystemLanguage{21});
    EXPECT_EQ(Text("TermsAccept"), row.en);
}

using MissingTextTest = DataTest;

TEST_F(MissingTextTest, ShowsTheKey) {
    // The jp column is left empty. A row without text for the language gives its key and " Empty",
    // not the English word; a key without a row gives just the key.
    Rows("Localize", "Key|en|jp\nHalfDone|Hello|");
    LoadTables();
    LocalizeManager::Instance()->ChangeLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(LocalizeManager::Localize("HalfDone"), "HalfDone Empty");
    EXPECT_EQ(LocalizeManager::Localize("Unknown"), "Unknown");
}

TEST_F(LookupsTest, TheForcedLanguageAppliesOnlyInTestMode) {
    GlobalData::Data().ForceLanguage = SystemLanguage::Korean;
    // Initialize chooses the language, so it has to run again after each change of the flags.
    LocalizeManager::Instance()->Initialize();
    EXPECT_EQ(LocalizeManager::Instance()->Language(), SystemLanguage::English);
    GlobalData::Data().IsTestMode = true;
    LocalizeManager::Instance()->Initialize();
    EXPECT_EQ(LocalizeManager::Instance()->Language(), SystemLanguage::Korean);
}

TEST_F(LookupsTest, RewardsAreNamedWithTheirAmounts) {
    using enum eRewardType;
    // The "x" stays with its number on whichever line the count falls.
    EXPECT_EQ(LocalizeManager::Localize(Jewel, 300), Text("Shop10") + " x\u00A0300");
    // An amount of 0 leaves out the count altogether.
    EXPECT_EQ(LocalizeManager::Localize(Jewel, 0), Text("Shop10"));
    // The 12 comes from the kind of ticket and not from the amount, which is 5.
    EXPECT_EQ(LocalizeManager::Localize(GoldTicket_12H, 5), Format(Text("Shop18"), 12));
    // 7199 seconds are one second short of two hours, and only whole hours are named.
    EXPECT_EQ(LocalizeManager::Localize(BonusOfflineSecond, 7199), Format(Text("Shop39"), 1));
    EXPECT_EQ(LocalizeManager::Localize(RandomEquip_Grade2), "There is No Appliment of RandomEquip_Grade2");
    EXPECT_EQ(LocalizeManager::LocalizeDescription({RaidTicket, 4, {}}), Format(Text("Shop48"), 4));
    EXPECT_EQ(LocalizeManager::LocalizeDescription({Medal, 4, {}}), "");
}

// Whatever is missing fails the test at its end.
TEST_F(LookupsTest, EveryRewardHasItsIconAndFillsItsPlaceholders) {
    // The reward numbers have gaps, so each run is listed with its first and last number. A new
    // reward outside these runs is not covered until it is added.
    for (const auto& [first, last] : {std::pair{0, 32}, {101, 105}, {1001, 1003}, {2001, 2014}}) {
        for (int number = first; number <= last; ++number) {
            const eRewardType type{number};
            EXPECT_NE(ResourceManager::GetSprite(type), nullptr) << number;
            // A brace left in either text would be a placeholder that no argument has filled.
            EXPECT_THAT(LocalizeManager::Localize(type, 3) + LocalizeManager::LocalizeDescription({type, 3, {}}),
                        Not(HasSubstr("{")))
                << number;
        }
    }
}

TEST_F(LookupsTest, IconsFallBackAsTheyAlwaysHave) {
    EXPECT_EQ(ResourceManager::GetSprite(eCoinType::RaidTicket)->name, "ui_1");
    EXPECT_EQ(ResourceManager::GetSpriteJewel(std::numeric_limits<int>::max())->name, "ui_169");
    EXPECT_EQ(ResourceManager::GetSprite(eFairyBoosterType::Mp, eFairyRewardType::None)->name, "ui_187");
    // Without any relic data the relic's own icon cannot be found through the user, which leads to
    // the fallback.
    User().relicDataList.clear();
    EXPECT_EQ(ResourceManager::GetSprite(eRewardType::Relic3)->name, "ui_477");
}

}  // namespace

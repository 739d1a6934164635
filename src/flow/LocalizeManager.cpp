/*
 * Turns text keys and enumerators into text of the current language. The enumerator lookups here
 * each pick a key and hand it to Localize(key), which finds the key's table row and reads the
 * column that kLanguages names for systemLanguage. Initialize connects the translator to that same
 * lookup before it sets the first language. ChangeLanguage stores systemLanguage before it touches
 * the translator or the fonts, since lookups read it through the instance.
 */
#include "flow/LocalizeManager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "TableKeys/Localize.h"
#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/enums/ItemEnums.h"
#include "data/state/UserData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/user/eCoinType.h"
#include "engine/Engine.h"
#include "engine/base/Diagnostics.h"
#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/text/Translator.h"
#include "flow/NameTable.h"
#include "flow/language/eLanguageType.h"

using namespace TableKeys;

namespace {

// Ties a language to its code for the translator, its column of the text table and the key of its
// name. The column is a pointer to member, so one lookup serves all languages. A row left out of
// kLanguages still compiles, as a zeroed one with a null column.
struct LanguageRow {
    SystemLanguage language;
    std::string_view code;
    std::string TableLocalizeData::*column;
    std::string_view labelKey;
};

// In the order of eLanguageType.
constexpr std::array<LanguageRow, static_cast<size_t>(eLanguageType::Max)> kLanguages{{
    {SystemLanguage::English, "en", &TableLocalizeData::en, Localize_OptionLanguage2},
    {SystemLanguage::Korean, "ko", &TableLocalizeData::ko, Localize_OptionLanguage3},
    {SystemLanguage::ChineseSimplified, "cn", &TableLocalizeData::cn, Localize_OptionLanguage4},
    {SystemLanguage::ChineseTraditional, "tw", &TableLocalizeData::tw, Localize_OptionLanguage5},
    {SystemLanguage::Russian, "ru", &TableLocalizeData::ru, Localize_OptionLanguage6},
    {SystemLanguage::Japanese, "jp", &TableLocalizeData::jp, Localize_OptionLanguage7},
    {SystemLanguage::French, "fr", &TableLocalizeData::fr, Localize_OptionLanguage8},
    {SystemLanguage::German, "de", &TableLocalizeData::de, Localize_OptionLanguage9},
    {SystemLanguage::Portuguese, "pt", &TableLocalizeData::pt, Localize_OptionLanguage10},
    {SystemLanguage::Spanish, "es", &TableLocalizeData::es, Localize_OptionLanguage11},
}};

// A language without a row gives the first one, English. systemLanguage keeps the value it was
// given all the same, and Language() answers that value, not English.
const LanguageRow& RowOf(SystemLanguage language) {
    const auto found = std::ranges::find(kLanguages, language, &LanguageRow::language);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

// The enumerator's value is the index into kLanguages, which is why the rows must keep its order.
// Max or anything beyond would read past the array, so such a value is replaced by otherwise,
// which is not checked itself and must be in range.
const LanguageRow& RowOf(eLanguageType type, eLanguageType otherwise) {
    const bool isOffered = type >= eLanguageType::English && type < eLanguageType::Max;
    return kLanguages[static_cast<size_t>(isOffered ? type : otherwise)];
}

// English is what literals are written in, so only the other languages can tell a label that was left out.
std::optional<Vocabulary> VocabularyOf(const LanguageRow& row) {
    if (row.language == SystemLanguage::English) return std::nullopt;
    Vocabulary vocabulary;
    // Walks the whole text table, a cost of each change to a language other than English, not of
    // each lookup.
    for (const TableLocalizeData& text : DataManager::Instance()->TableLocalizeDictionary) {
        vocabulary.Learn(Markup::Read(text.*row.column));
    }
    return vocabulary;
}

}  // namespace

SystemLanguage eLanguageTypeExtension::ToSystemLanguage(eLanguageType type) {
    return RowOf(type, eLanguageType::English).language;
}

void LocalizeManager::Initialize() {
    // The lambda holds no language: Localize reads systemLanguage at each call, so this one
    // connection serves every later change.
    Translator::Current().Connect([](std::string_view key) { return Localize(key); });
    ChangeLanguage(GlobalData::IsTestMode() ? GlobalData::ForceLanguage() : DataManager::UserData().systemLanguage);
}

void LocalizeManager::ChangeLanguage(SystemLanguage language) {
    systemLanguage = language;
    // For a language without a row both RowOf calls give English, so the translator gets no
    // vocabulary and the code "en", in step with what Localize returns.
    Translator::Current().SetVocabulary(VocabularyOf(RowOf(language)));
    Translator::Current().SetLanguage(RowOf(language).code);
    // The language popup names every language in its own script, which would be too many new glyphs for one frame.
    for (const LanguageRow& row : kLanguages) Engine::Current().Service<Fonts>().Expect(Localize(row.labelKey));
}

// With Korean on, a key whose ko text is filled gives that text. If ko is empty, the result is
// made of the key and " Empty", not the English text, so the gap shows on the screen as well as in
// the report.
std::string LocalizeManager::Localize(std::string_view key) {
    const TableLocalizeData* row = DataManager::GetLocalizeData(key);
    if (!row) {
        // An empty key means no text rather than a missing one: it gives an empty string and no
        // report.
        if (!key.empty()) Diagnostics::ReportMissing("text", key);
        return std::string(key);
    }
    const std::string& text = row->*RowOf(Instance()->systemLanguage).column;
    if (!text.empty()) return text;
    Diagnostics::ReportMissing("translation", key);
    return Util::GetString(key, " Empty");
}

// The label key is looked up like any other, in the column of the current language, not in that of
// the type asked for.
std::string LocalizeManager::Localize(eLanguageType type) {
    return Localize(RowOf(type, eLanguageType::Korean).labelKey);
}

// A grade without a pair gets Localize_Grade1, so a newly added one shows that name, unreported,
// until it has a pair here.
std::string LocalizeManager::Localize(eGradeType grade) {
    using enum eGradeType;
    return Localize(NameOf(grade, Localize_Grade1,
                           {{Rare, Localize_Grade2},
                            {Unique, Localize_Grade3},
                            {Legend, Localize_Grade4},
                            {SuperLegend, Localize_Grade5},
                            {Epic, Localize_Grade6},
                            {SuperEpic, Localize_Grade7}}));
}

// The pairs are the whole mapping: reordering eClassType changes nothing here, unlike
// eLanguageType, whose values are indices.
std::string LocalizeManager::LocalizeClassType(eClassType type) {
    using enum eClassType;
    return Localize(NameOf(type, Localize_HeroName1,
                           {{Bow, Localize_HeroName2},
                            {Dagger, Localize_HeroName3},
                            {Wand, Localize_HeroName4},
                            {Axe, Localize_HeroName5},
                            {Pistol, Localize_HeroName6},
                            {Spear, Localize_HeroName7},
                            {Boom, Localize_HeroName8}}));
}

// Only Long has the second text; every other value reads as the first.
std::string LocalizeManager::LocalizeAttackType(eAttackType type) {
    return Localize(type == eAttackType::Long ? Localize_AttackType2 : Localize_AttackType1);
}

// Gold has no pair and so gets Localize_CoinType1, as does any other coin that is not listed.
std::string LocalizeManager::LocalizeCoin(eCoinType type) {
    using enum eCoinType;
    return Localize(NameOf(type, Localize_CoinType1,
                           {{Jewel, Localize_CoinType2},
                            {Weapon, Localize_CoinType3},
                            {Helmet, Localize_CoinType4},
                            {NormalPiece, Localize_CoinType5},
                            {HighPiece, Localize_CoinType6}}));
}

std::string LocalizeManager::LocalizeAbility(eAbilityType type) {
    using enum eAbilityType;
    return Localize(NameOf(type, Localize_Ability1,
                           {{hp, Localize_Ability2},
                            {def, Localize_Ability3},
                            {courage, Localize_Ability4},
                            {atkSpeed, Localize_Ability5},
                            {critical, Localize_Ability6},
                            {power, Localize_Ability7},
                            {lifeTime, Localize_Ability8},
                            {time, Localize_Ability9},
                            {factoryPower, Localize_Ability10}}));
}

// A new raid needs a pair here and one in ResourceManager::GetSprite(eRaidType), or it shows the
// fallback name and picture.
std::string LocalizeManager::LocalizeRaidField(eRaidType type) {
    using enum eRaidType;
    return Localize(
        NameOf(type, Localize_RaidField1, {{FrostQueen, Localize_RaidField2}, {MagmaLord, Localize_RaidField3}}));
}

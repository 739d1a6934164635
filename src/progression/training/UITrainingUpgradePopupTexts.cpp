// The upgrade popup's effect texts: the value now and, in green after an arrow, at the next level.
#include <array>
#include <cmath>

#include "TableKeys/Localize.h"
#include "core/UtilText.h"
#include "core/time/TimeWords.h"
#include "data/state/training/TrainingData.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/ui/Image.h"
#include "flow/LocalizeManager.h"
#include "progression/training/UITrainingUpgradePopup.h"

using namespace TableKeys;

namespace {

constexpr std::string_view kArrow = "   \u25b6   ";
// Opens a rich-text colour that kEnd must close, or text after it would turn green too.
constexpr std::string_view kGreen = "<color=#18FF00>";
constexpr std::string_view kEnd = "</color>";
constexpr int kPercent = 100;

// What the popup shows for one production line: the key of its name, localized at each use, and
// the sprite for HeroIcon.
struct LineClass {
    std::string_view nameKey;
    std::string_view icon;
};

// The production-speed training serves one line a level, in this order.
constexpr std::array<LineClass, 8> kLinesByLevel{{
    {Localize_HeroName1, "ui_215"},
    {Localize_HeroName2, "ui_219"},
    {Localize_HeroName3, "ui_217"},
    {Localize_HeroName4, "ui_222"},
    {Localize_HeroName5, "ui_216"},
    {Localize_HeroName6, "ui_220"},
    {Localize_HeroName7, "ui_218"},
    {Localize_HeroName8, "ui_221"},
}};

// From "5%" and "6%" this makes "5%", the arrow, then a green "6%". At the last level there is
// nothing to compare with, so next is ignored and now returns alone.
std::string WithNext(std::string now, std::string_view next, bool isMax) {
    if (isMax) return now;
    return Format("{0}{1}{2}{3}{4}", now, kArrow, kGreen, next, kEnd);
}

// The tables write the unit of seconds as "s"; the player reads the language's own word for it.
std::string UnitText(const std::string& unit) {
    // Just the exact text "s" is replaced; a "%" or an empty unit passes through as it is.
    return unit == "s" ? TimeWord(TimeUnit::Second) : unit;
}

}  // namespace

// Returns the line's name followed by the effect's name, and switches HeroIcon to match as a side
// effect.
std::string UITrainingUpgradePopup::GetEffectNameProductSpeedText() {
    const std::string effect = LocalizeManager::Localize(TableTrainingData->effectNameKey);
    const int level = TrainingData->level;
    // Levels count from 1 and the array from 0: level 1 reads entry 0 and level 8 entry 7. At 0 or
    // 9 there is no line, so the icon is hidden and the plain effect name is returned.
    if (level < 1 || level > std::ssize(kLinesByLevel)) {
        if (HeroIcon) HeroIcon->SetActive(false);
        return effect;
    }
    const LineClass& line = kLinesByLevel[level - 1];
    if (HeroIcon) {
        // Switched on again because an earlier level or training may have hidden it.
        HeroIcon->SetActive(true);
        HeroIcon->SetSprite(line.icon);
    }
    return Format("{0} {1}", LocalizeManager::Localize(line.nameKey), effect);
}

std::string UITrainingUpgradePopup::GetEffectValueText1(bool isMax) {
    // A row without a description key is hidden by OnRenewal, so no value is worked out for it.
    if (TableTrainingData->effectDescKey1.empty()) return {};
    // The type tests here are what allow the stone, jewel and product-speed methods to cast
    // statically; calling one of those for another type would be undefined behaviour.
    if (dynamic_cast<TrainingStoneData*>(TrainingData.get())) return GetEffectStoneValueText1(isMax);
    if (dynamic_cast<TrainingJewelData*>(TrainingData.get())) return GetEffectJewelValueText1(isMax);
    if (dynamic_cast<TrainingProductSpeedData*>(TrainingData.get())) return GetEffectProductSpeedValueText();
    return GetEffectValueDefaultText(isMax);
}

std::string UITrainingUpgradePopup::GetEffectValueText2(bool isMax) {
    if (TableTrainingData->effectDescKey2.empty()) return {};
    if (dynamic_cast<TrainingStoneData*>(TrainingData.get())) return GetEffectStoneValueText2(isMax);
    if (dynamic_cast<TrainingJewelData*>(TrainingData.get())) return GetEffectJewelValueText2(isMax);
    return GetEffectValueDefaultText(isMax);
}

std::string UITrainingUpgradePopup::GetEffectLevelText(bool isMax) const {
    const auto level = [isMax](int value) {
        return isMax ? LocalizeManager::Localize(Localize_TrainingMax)
                     : Format(LocalizeManager::Localize(Localize_LevelShort), value);
    };
    return WithNext(level(TrainingData->level), level(NextTrainingData->level), isMax);
}

std::string UITrainingUpgradePopup::GetEffectValueDefaultText(bool isMax) {
    // Values are not kept current with the level, so both are recomputed before reading. The next
    // one comes from the copy that OnEnter set one level higher.
    GameData_TrainingData_Extensions::UpdateEffectValue(*TrainingData);
    GameData_TrainingData_Extensions::UpdateEffectValue(*NextTrainingData);
    Infinite now = TrainingData->effectValue;
    Infinite next = NextTrainingData->effectValue;
    if (TableTrainingData->isPercent) {
        // Scaled first and floored after: 0.125 becomes 12.5 and shows as 12. Flooring first would
        // turn every fraction into 0.
        now = (now * kPercent).ToFloor();
        next = (next * kPercent).ToFloor();
    }
    const std::string prefix = UnitText(TableTrainingData->effectPrefix1);
    return WithNext(Util::GetCurrencyText(now, 1) + prefix, Util::GetCurrencyText(next, 1) + prefix, isMax);
}

std::string UITrainingUpgradePopup::GetEffectStoneValueText(int grade, float rate, std::string_view prefix) const {
    // The rate is a fraction shown as a rounded percentage: 0.126 becomes 12.6 and then 13. The
    // cast clamps a result too large for int.
    return Format("{0} {1}{2}", Format(LocalizeManager::Localize(Localize_Popup31), grade),
                  SaturateCast<int>(std::nearbyint(rate * kPercent)), prefix);
}

std::string UITrainingUpgradePopup::GetEffectStoneValueText1(bool isMax) {
    // Relies on GetEffectValueText1 having found a stone training.
    auto& now = static_cast<TrainingStoneData&>(*TrainingData);
    GameData_TrainingStoneData_Extensions::UpdateEffectStoneValue(now);
    // The stone copy is used because the plain NextTrainingData has no grade or rate steps.
    GameData_TrainingStoneData_Extensions::UpdateEffectStoneValue(*NextTrainingStoneData);
    const std::string prefix = UnitText(TableTrainingData->effectPrefix1);
    return WithNext(
        GetEffectStoneValueText(now.gradeStep1, now.rateStep1, prefix),
        GetEffectStoneValueText(NextTrainingStoneData->gradeStep1, NextTrainingStoneData->rateStep1, prefix), isMax);
}

std::string UITrainingUpgradePopup::GetEffectStoneValueText2(bool isMax) {
    auto& now = static_cast<TrainingStoneData&>(*TrainingData);
    // Computed again instead of relying on the first row's call, so either text can be asked for
    // alone. The second row differs in its step fields and in its unit.
    GameData_TrainingStoneData_Extensions::UpdateEffectStoneValue(now);
    GameData_TrainingStoneData_Extensions::UpdateEffectStoneValue(*NextTrainingStoneData);
    const std::string prefix = UnitText(TableTrainingData->effectPrefix2);
    return WithNext(
        GetEffectStoneValueText(now.gradeStep2, now.rateStep2, prefix),
        GetEffectStoneValueText(NextTrainingStoneData->gradeStep2, NextTrainingStoneData->rateStep2, prefix), isMax);
}

std::string UITrainingUpgradePopup::GetEffectJewelValueText(std::string_view now, std::string_view next,
                                                            bool isMax) const {
    // Both texts arrive with their units attached; now is copied because WithNext takes ownership
    // of its first text.
    return WithNext(std::string(now), next, isMax);
}

std::string UITrainingUpgradePopup::GetEffectJewelValueText1(bool isMax) {
    auto& now = static_cast<TrainingJewelData&>(*TrainingData);
    // Fills the slot count and the seconds of the current level; the next line does so for the
    // copy one level up.
    GameData_TrainingJewelData_Extensions::UpdateEffectJewelValue(now);
    GameData_TrainingJewelData_Extensions::UpdateEffectJewelValue(*NextTrainingJewelData);
    const std::string prefix = UnitText(TableTrainingData->effectPrefix1);
    return GetEffectJewelValueText(Format("{0}{1}", now.mineSlot, prefix),
                                   Format("{0}{1}", NextTrainingJewelData->mineSlot, prefix), isMax);
}

std::string UITrainingUpgradePopup::GetEffectJewelValueText2(bool isMax) {
    auto& now = static_cast<TrainingJewelData&>(*TrainingData);
    GameData_TrainingJewelData_Extensions::UpdateEffectJewelValue(now);
    GameData_TrainingJewelData_Extensions::UpdateEffectJewelValue(*NextTrainingJewelData);
    // With "s" in the table, the player sees the localized word for seconds after the number.
    const std::string prefix = UnitText(TableTrainingData->effectPrefix2);
    // The seconds are shown as a whole number, clamped to the range of int.
    return GetEffectJewelValueText(Format("{0}{1}", SaturateCast<int>(now.mineSecond), prefix),
                                   Format("{0}{1}", SaturateCast<int>(NextTrainingJewelData->mineSecond), prefix),
                                   isMax);
}

std::string UITrainingUpgradePopup::GetEffectProductSpeedValueText() const {
    const auto& speed = static_cast<const TrainingProductSpeedData&>(*TrainingData);
    // The list holds one entry per level: level 1 reads entry 0, and with 8 entries level 8 reads
    // entry 7.
    const int index = TrainingData->level - 1;
    // Level 0, or a level beyond the list, gives an empty text instead of reading outside it.
    if (index < 0 || index >= std::ssize(speed.effectValueList)) return {};
    // The current value itself is green, with no arrow or next value, so the last level needs no
    // case of its own.
    return Format("{0}{1}{2}{3}", kGreen, speed.effectValueList[index], UnitText(TableTrainingData->effectPrefix1),
                  kEnd);
}

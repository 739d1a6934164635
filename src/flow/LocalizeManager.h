// The player's language, and every text in it: by key, and by the enumerations that the screens name.
// Labels with a key in their template follow a change of language by themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "data/enums/SystemLanguage.h"

struct RewardData;
struct TableAdventureItemData;
enum class eAbilityType;
enum class eAttackType;
enum class eClassType;
enum class eCoinType;
enum class eGradeType;
enum class eLanguageType;
enum class eRaidType;
enum class eRewardType;

class LocalizeManager final : public Singleton<LocalizeManager> {
public:
    // Takes the language from the save, or in test mode from the build flags.
    void Initialize();
    void ChangeLanguage(SystemLanguage language);
    SystemLanguage Language() const { return systemLanguage; }

    // A key without a row stands for itself.
    static std::string Localize(std::string_view key);

    static std::string Localize(eLanguageType type);
    static std::string Localize(eGradeType grade);
    static std::string LocalizeClassType(eClassType type);
    static std::string LocalizeAttackType(eAttackType type);
    static std::string LocalizeCoin(eCoinType type);
    static std::string LocalizeAbility(eAbilityType type);
    static std::string LocalizeRaidField(eRaidType type);

    // Some of these names are formats that still want a number; the overload with the amount fills it in.
    static std::string Localize(eRewardType type);
    static std::string Localize(eRewardType type, int rewardAmount, std::string_view itemKey = {});
    // "Jewels x 300". The space after the "x" does not break, so that a name too long for one line puts the whole
    // count on the next, never the number alone.
    static std::string Counted(std::string_view name, int64_t count);
    static std::string LocalizeDescription(const RewardData& reward);
    static std::string LocalizeAdventureReward(const TableAdventureItemData& row, bool isOperatorColor);

private:
    SystemLanguage systemLanguage = SystemLanguage::English;
};

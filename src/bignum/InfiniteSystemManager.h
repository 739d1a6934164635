// How big numbers are shown: their unit names, default decimals and where full digits give way to units.
#pragma once

#include <string>
#include <vector>

class InfiniteSystemManager final {
public:
    /// The largest top position and top group that the long notation still writes in full.
    struct LongData {
        int longDigit = 0;
        int longValue = 0;
    };

    /// The units "A" to "Z", one decimal, full digits below a billion.
    class DefaultSetting {
    public:
        virtual ~DefaultSetting() = default;
        virtual int GetDefaultPoint() const { return 1; }
        virtual LongData GetLongData() const { return {.longDigit = 3, .longValue = 999}; }
        virtual std::vector<std::string> GetDigitUnitArr() const;
    };

    /// The current settings; those of DefaultSetting until Initialize is called.
    static const InfiniteSystemManager* Instance();
    static void Initialize(const DefaultSetting& setting);
    static bool IsValid();

    explicit InfiniteSystemManager(const DefaultSetting& setting);

    int DefaultPoint() const { return defaultPoint; }
    LongData LongDataValue() const { return longDataValue; }
    /// Id 0 names the thousands. Beyond the table, names are joined like digits.
    std::string GetDigitUnit(int unitID) const;

private:
    std::vector<std::string> units;
    int defaultPoint;
    LongData longDataValue;
};

/// The game's setting: the 702 units "A" to "ZZ".
class InfiniteDefault final : public InfiniteSystemManager::DefaultSetting {
public:
    std::vector<std::string> GetDigitUnitArr() const override;
};

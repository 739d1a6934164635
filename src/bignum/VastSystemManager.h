// The settings of Vast numbers. The count of unit names also fixes how many positions a new number has.
#pragma once

#include <string>
#include <vector>

#include "bignum/InfiniteSystemManager.h"

class VastSystemManager final {
public:
    enum class UnitSystem { Alphabet = 0, MetricUnits = 1, Dollar = 2 };
    using LongData = InfiniteSystemManager::LongData;

    /// The units "A" to "Z" and "A2" to "Z2", or the eight metric prefixes.
    class BaseDefault {
    public:
        virtual ~BaseDefault() = default;
        virtual std::vector<std::string> GetDigitUnit() const;
        virtual UnitSystem GetDigitSystem() const { return UnitSystem::Alphabet; }
        virtual LongData GetLongData() const { return {.longDigit = 3, .longValue = 999}; }
        virtual int GetDefaultPoint() const { return 1; }
        virtual int GetDigitOperationAccuracy() const { return 2; }
    };

    /// The current settings; those of BaseDefault until Initialize is called.
    static const VastSystemManager* Instance();
    static void Initialize(const BaseDefault& setting);
    static bool IsValid();

    explicit VastSystemManager(const BaseDefault& setting);

    const std::vector<std::string> DigitUnits;
    const LongData LongDataValue;
    const int DefaultPoint;
    /// How many groups below an operand's top the arithmetic reads.
    const int DefaultDigitOperationAccuracy;
};

/// The game's setting: "A" to "Z", then "AA" to "AZ".
class VastDefault : public VastSystemManager::BaseDefault {
public:
    std::vector<std::string> GetDigitUnit() const override;
};

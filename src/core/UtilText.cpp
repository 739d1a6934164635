/*
 * Turns amounts and durations into display text. Amounts keep their full digits up to a size limit
 * and are shortened with a unit beyond it. The time texts split the seconds into a TimeSpan and
 * join the parts they want, each followed by its unit word.
 */
#include "core/UtilText.h"

#include "bignum/Infinite.h"
#include "core/time/TimeWords.h"

namespace {

// For plain integers this many groups of three below the leading one start the short form, so
// 999999999 stays whole and 1000000000 is shortened. For Infinite it is the last CurrentDigit
// still written in full.
constexpr int kMillionsDigit = 3;

std::string FourDigitText(const Infinite& value) {
    const int top = value.IntArr()[0];
    // Fewer places as the top group grows, so that four digits remain: 1 + 3, 2 + 2 or 3 + 1.
    return value.GetString(top < 10 ? 3 : top < 100 ? 2 : 1);
}

std::string Days(TimeSpan span) {
    return std::to_string(span.Days()) + TimeWord(TimeUnit::Day);
}
std::string Hours(TimeSpan span) {
    return std::to_string(span.Hours()) + TimeWord(TimeUnit::Hour);
}
std::string Minutes(TimeSpan span) {
    return std::to_string(span.Minutes()) + TimeWord(TimeUnit::Minute);
}
std::string Seconds(TimeSpan span) {
    return std::to_string(span.Seconds()) + TimeWord(TimeUnit::Second);
}

}  // namespace

std::string Util::GetValueText(const Infinite& value) {
    return value.CurrentDigit() <= 1 ? value.ToStringFull(0, true) : FourDigitText(value);
}

std::string Util::GetCurrencyText(std::uint64_t value) {
    std::string digits = std::to_string(value);
    // The 1 taken off keeps a full leading group from counting: 3 digits give 0, 4 give 1.
    const int thousands = (static_cast<int>(digits.size()) - 1) / 3;
    if (thousands < kMillionsDigit) return digits;
    double unit = 1;
    for (int i = 0; i < thousands; ++i) unit *= Infinite::kBase;
    // Ten digits make `thousands` 3 and the suffix 'C'; the longest 64-bit value, with 20 digits,
    // reaches 6 and 'F'. The cast is needed because the sum is an int, not a character.
    return ToText(static_cast<double>(value) / unit, "0.##") + static_cast<char>('A' + thousands - 1);
}

std::string Util::GetCurrencyText(const Infinite& value, int point) {
    return value.CurrentDigit() <= kMillionsDigit ? value.ToStringFull(point, true) : FourDigitText(value);
}

std::string Util::IntToCommaString(std::int64_t number) {
    return ToText(number, "N0");
}

std::string Util::GetTimeText(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // Only the two largest units are shown: 90061 seconds, which is 1 day, 1 hour, 1 minute and 1
    // second, gives the day and the hour.
    if (span.Days() >= 1) return Days(span) + Hours(span);
    if (span.Hours() >= 1) return Hours(span) + Minutes(span);
    return Minutes(span) + Seconds(span);
}

std::string Util::GetTimeThirdText(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    if (span.Days() >= 1) return Days(span) + Hours(span) + Minutes(span);
    return (span.Hours() >= 1 ? Hours(span) : "") + Minutes(span) + Seconds(span);
}

std::string Util::GetTimeHMMText(float seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return Hours(span) + Minutes(span) + Seconds(span);
}

std::string Util::GetTimeTopText(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // The first unit that is not zero is shown alone, so 3661 seconds reads as 1 hour; a zero span
    // ends at the seconds.
    if (span.Days() != 0) return Days(span);
    if (span.Hours() != 0) return Hours(span);
    return span.Minutes() != 0 ? Minutes(span) : Seconds(span);
}

std::string Util::GetSecondsText(double seconds, std::string_view numberFormat) {
    return ToText(seconds, numberFormat) + TimeWord(TimeUnit::Second);
}

std::string UtilRichText::SetColor(std::string_view richText, std::string_view hexCode) {
    // The format supplies the '#', so hexCode comes without it. The arguments are in placeholder
    // order, the reverse of the parameters.
    return Format("<color=#{0}>{1}</color>", hexCode, richText);
}

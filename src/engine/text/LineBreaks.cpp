#include "engine/text/LineBreaks.h"

#include <string_view>

namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}、。，．：；！？％）］｝」』】〉》〕”’…・ー～々ゝゞヽヾ"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯｰ";
constexpr std::u32string_view kNeverLast = U"([{（［｛「『【〈《〔“‘";

bool IsIdeographic(char32_t code) {
    const bool isHangulLetter = code >= 0x3130 && code <= 0x318F;
    return (code >= 0x2E80 && code <= 0x9FFF && !isHangulLetter) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFF9F);
}

// Katakana spell out loanwords and names, such as ゴールド, which must not be cut in two. The middle dot between two
// such words is a place to break after.
bool IsKatakana(char32_t code) {
    return (code >= 0x30A1 && code <= 0x30FA) || code == 0x30FC || (code >= 0x31F0 && code <= 0x31FF) ||
           (code >= 0xFF66 && code <= 0xFF9F);
}

}  // namespace

bool LineBreaks::IsSpace(char32_t code) {
    return code == U' ' || code == U'\u3000';
}

bool LineBreaks::IsAllowedBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;
    const bool afterHyphen = before == U'-' && after >= U'A';
    if (!IsSpace(before) && !afterHyphen && !IsIdeographic(before) && !IsIdeographic(after)) return false;
    if (IsKatakana(before) && IsKatakana(after)) return false;
    return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

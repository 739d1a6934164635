#include "engine/text/LineBreaks.h"

#include <string_view>

namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}、。，．：；！？％）］｝」』】〉》〕”’…・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{（［｛「『【〈《〔“‘";

bool IsIdeographic(char32_t code) {
    const bool isHangulLetter = code >= 0x3130 && code <= 0x318F;
    return (code >= 0x2E80 && code <= 0x9FFF && !isHangulLetter) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFF9F);
}

}  // namespace

bool LineBreaks::IsSpace(char32_t code) {
    return code == U' ' || code == U'\u3000';
}

bool LineBreaks::IsAllowedBetween(char32_t before, char32_t after) {
    if (IsSpace(after)) return false;
    const bool afterHyphen = before == U'-' && after >= U'A';
    if (!IsSpace(before) && !afterHyphen && !IsIdeographic(before) && !IsIdeographic(after)) return false;
    return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

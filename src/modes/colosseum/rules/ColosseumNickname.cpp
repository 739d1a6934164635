/*
 * Checks a new name against the rules in turn and answers with the message of the first one it
 * breaks, so the order decides what the player reads. An empty name fails on length.
 */
#include "modes/colosseum/rules/ColosseumNickname.h"

#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "engine/base/Utf.h"

using namespace TableKeys;

namespace {

constexpr int kShortest = 2;
constexpr int kLongest = 10;

}  // namespace

namespace ColosseumNickname {

std::optional<std::string_view> Refusal(std::string_view name, std::string_view current) {
    const int length = Utf::Utf16Length(name);
    if (length < kShortest || length > kLongest) return Localize_Popup151;
    // CheckBadWordData answers true for an acceptable name.
    if (!DataManager::CheckBadWordData(name)) return Localize_Popup152;
    if (name.find(' ') != std::string_view::npos) return Localize_Popup153;
    if (name == current) return Localize_Colosseum30;
    return std::nullopt;
}

}  // namespace ColosseumNickname

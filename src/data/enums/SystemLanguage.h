// Languages as the save numbers them. A save may hold any other number; its texts are then English.
#pragma once

#include <string_view>

enum class SystemLanguage {
    English = 10,
    French = 14,
    German = 15,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
};

// From a code as `Device::Language` gives it; English for one we do not have.
constexpr SystemLanguage ToSystemLanguage(std::string_view code) {
    if (code == "fr") return SystemLanguage::French;
    if (code == "de") return SystemLanguage::German;
    if (code == "jp") return SystemLanguage::Japanese;
    if (code == "ko") return SystemLanguage::Korean;
    if (code == "pt") return SystemLanguage::Portuguese;
    if (code == "ru") return SystemLanguage::Russian;
    if (code == "es") return SystemLanguage::Spanish;
    if (code == "cn") return SystemLanguage::ChineseSimplified;
    if (code == "tw") return SystemLanguage::ChineseTraditional;
    return SystemLanguage::English;
}

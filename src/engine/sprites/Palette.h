// Colour swaps that make one drawing serve as many, written "#63c74d=#4aa8ff #3e9a3a=#2f78d0".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class Palette final {
public:
    // None when a swap is malformed.
    static std::optional<Palette> Parse(std::string_view text);

    bool IsEmpty() const { return swaps.empty(); }
    // Every swap happens at once, so two colours can change places.
    std::string Apply(std::string_view shapes) const;

private:
    std::map<std::string, std::string> swaps;
};

// What the console's commands have to say, as one rich text that clears itself before it grows too long.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace DevConsole {

class ConsoleLog final {
public:
    static constexpr std::size_t WARNING_THRESHOLD = 15000;
    static constexpr std::size_t DANGER_THRESHOLD = 16000;
    static constexpr std::size_t AUTOCLEAR_THRESHOLD = 18000;

    static constexpr Color kInfo{0, 1, 1};
    static constexpr Color kSuccess{0, 1, 0};
    static constexpr Color kWarning{1, 1, 0};
    static constexpr Color kError{1, 0, 0};

    void Log(std::string_view text, Color color = Color::White());
    void Clear() { consoleText.clear(); }
    const std::string& Text() const { return consoleText; }

    bool showTimeStamp = false;

private:
    void Append(std::string_view line, Color color);

    std::string consoleText;
};

}  // namespace DevConsole

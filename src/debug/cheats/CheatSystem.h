// The console's cheat commands. They change the player's state directly and unchecked, and leave saving to the loop.
#pragma once

#include "engine/scene/Component.h"

// What follows a command's name, cut at every blank. A word that is absent, empty or no number counts as 0.
class CheatArguments final {
public:
    explicit CheatArguments(std::string_view text);

    int ConvertNumber(int index = 0) const;
    std::string_view ConvertName(int index = 0) const;
    int Count() const { return static_cast<int>(words.size()); }

    std::string_view text;

private:
    std::vector<std::string_view> words;
};

// Registers every cheat when it starts.
class CheatSystem final : public Component {
protected:
    void Start() override;
};

// One function for each group of commands.
namespace Cheats {
void Add(std::string name, std::function<void(const CheatArguments&)> action);
// For those that take one number, or two.
void Add(std::string name, const std::function<void(int)>& action);
void Add(std::string name, const std::function<void(int, int)>& action);
void Add(std::string name, const std::function<void()>& action);

void AddCurrencies();
void AddBattle();
void AddClock();
void AddFactory();
void AddProgression();
void AddModes();
}  // namespace Cheats

/*
 * Registers commands that shift the game's clock and set its time scale. AddShifts builds the same
 * family of commands for both directions, which differ only in the shift function handed in.
 * OfflineMinute and AddCheatDay move the clock first and then run the check that depends on it.
 */
#include "core/time/UtilTime.h"
#include "debug/cheats/CheatSystem.h"
#include "engine/base/Time.h"
#include "flow/GameManager.h"
#include "flow/offline/OfflineManager.h"

namespace {
struct Unit {
    std::string_view name;
    double seconds;

    TimeSpan Times(int count) const { return TimeSpan::FromSeconds(seconds * count); }
};

constexpr Unit kMinute{"Minute", 60};
constexpr Unit kDay{"Day", 24 * 60 * 60};
// Largest unit first, which is the order in which AddShifts reads the words.
constexpr std::array<Unit, 4> kUnits{kDay, {"Hour", 60 * 60}, kMinute, {"Second", 1}};

// "<verb>Time [[[days] hours] minutes] seconds", and one command for each unit.
void AddShifts(const std::string& verb, void (*shift)(TimeSpan)) {
    Cheats::Add(verb + "Time", [shift](const CheatArguments& arguments) {
        // Lines the last word up with seconds. For "5 30" the index starts at 2 - 4 = -2, so days
        // and hours read as 0 and the shift is 5 minutes and 30 seconds. With five words it starts
        // at 1 and the first is ignored.
        int index = arguments.Count() - static_cast<int>(kUnits.size());
        for (const Unit& unit : kUnits) shift(unit.Times(arguments.ConvertNumber(index++)));
    });
    for (const Unit& unit : kUnits) {
        Cheats::Add(verb + "Time" + std::string(unit.name), [shift, unit](int count) { shift(unit.Times(count)); });
    }
}
}  // namespace

void Cheats::AddClock() {
    AddShifts("Add", UtilTime::AddOffset);
    AddShifts("Sub", UtilTime::SubOffset);
    // A missing, zero or negative number gives 1.
    Add("TimeScale", [](int scale) { Time::SetScale(static_cast<float>(std::max(scale, 1))); });
    Add("OfflineMinute", [](int minutes) {
        UtilTime::AddOffset(kMinute.Times(minutes));
        OfflineManager::Instance()->OnOfflineProcess();
    });
    Add("AddCheatDay", [](int days) {
        UtilTime::AddOffset(kDay.Times(days));
        GameManager::Instance()->CheckRemainDay();
    });
}

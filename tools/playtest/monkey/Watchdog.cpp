#include "playtest/monkey/Watchdog.h"

#include <fmt/format.h>

#include "battle/units/BaseUnit.h"
#include "battle/units/UnitManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "flow/GameManager.h"
#include "playtest/Arguments.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

// Time enough for the slowest line to make a hero, and for him to walk to the field.
constexpr double kLongestLull = 60;
// A blow this much smaller than a monster's health may fall below the digits that are kept.
constexpr int kUnfeltRatio = 1'000'000;

void CheckCurrencies(const UserData& user) {
    // Gold has no sign. Medals have none either, so a debt shows as a number with its top bit set.
    const std::pair<const char*, std::int64_t> currencies[] = {
        {"jewel", user.jewel},           {"medal", static_cast<std::int64_t>(user.medal)},
        {"helmetCoin", user.helmetCoin}, {"weaponCoin", user.weaponCoin},
        {"piece", user.piece},           {"highPiece", user.highPiece},
        {"skillBook", user.skillBook},   {"rune", user.rune},
        {"raidTicket", user.raidTicket}, {"mp", user.mp}};
    for (const auto& [name, amount] : currencies) {
        if (amount < 0) throw PlayFailure(fmt::format("{} has fallen to {}", name, amount));
    }
}

}  // namespace

void Watchdog::Check(double seconds) {
    if (!GameManager::IsValid()) return;
    CheckCurrencies(DataManager::UserData());
    CheckBattle(seconds);
}

void Watchdog::CheckBattle(double seconds) {
    // The world's battle rests while a mode is played, and a mode's run ends by its own clock.
    if (DataManager::GameData().GetCurrentBattleState() != eGameState::World) {
        secondsStill = 0;
        return;
    }
    const StageData& stage = DataManager::StageData();
    const BaseUnit* monster = UnitManager::Instance()->GetMonster();
    const Infinite health = monster ? monster->Ability().hp : Infinite();
    const bool isOutOfReach = health > DataManager::GameData().FactoryLineListPower() * kUnfeltRatio;
    // After a vacation nobody fights until the first line is bought again.
    const RecordList<FactoryLineData>& lines = DataManager::UserData().factoryLineDataList;
    const bool isUnmanned = std::ranges::none_of(lines, [](const auto& line) { return line->isBuy; });

    const auto before = std::exchange(battle, {stage.currentStage, stage.currentWave, health});
    secondsStill = battle == before && !isOutOfReach && !isUnmanned ? secondsStill + seconds : 0;
    if (secondsStill > kLongestLull) {
        const UIBasePopup* popup = UIPopupManager::Instance()->CurrentPopup();
        throw PlayFailure(fmt::format(
            "the battle has stood still for {} s at stage {}, wave {}, {} a monster, in game "
            "state {} under {}",
            kLongestLull, stage.currentStage, stage.currentWave, monster ? "with" : "without",
            static_cast<int>(DataManager::GameData().CurrentGameState), popup ? popup->GetNode()->Name() : "no popup"));
    }
}

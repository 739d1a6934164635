// A running engine with an empty data folder and small tables that each test writes for itself, so that rebalancing
// the game never breaks a rule's test:
//
//     Define("START_GOLD", 100);
//     Rows("Merge", "Key|step\n" "a|1\n" "b|2");
//     Start();
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "core/time/UnbiasedTime.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/tables/TableDocument.h"
#include "engine/Engine.h"
#include "engine/platform/SimulatedDevice.h"

class DataTest : public testing::Test {
protected:
    static constexpr int kMinute = 60;
    static constexpr int kHour = 60 * kMinute;
    static constexpr int kDay = 24 * kHour;

    DataTest() { Relaunch(); }

    // Giving a define row again replaces it. Rows take effect at the next LoadTables or Start.
    void Define(const std::string& key, float value) { defines[key] = fmt::format("{}||", value); }
    void DefineName(const std::string& key, std::string_view name) { defines[key] = fmt::format("|{}|", name); }
    void DefineList(const std::string& key, std::string_view values) { defines[key] = fmt::format("||{}", values); }

    // Adds a file to a table: a header and its rows, with '|' between the cells.
    void Rows(const std::string& schema, std::string text) { tables.AddFile(schema, schema + ".tsv", WithTabs(text)); }

    void LoadTables() {
        std::string defineRows = "Key|value|name|valueList\n";
        for (const auto& [key, cells] : defines) defineRows += fmt::format("{}|{}\n", key, cells);
        TableDocument document = tables;
        document.AddFile("Define", "Define.tsv", WithTabs(defineRows));
        DataManager::Instance()->InitializeTableData(document);
    }

    // Loads the tables and the save, or makes a new game.
    eDataResult Start() {
        LoadTables();
        return DataManager::Instance()->InitializeGameData();
    }

    // Ends the process, as it were, without saving, and begins another. Only the device and the table texts remain.
    void Relaunch() {
        engine.reset();
        engine.emplace(device, EngineOptions{.seed = ++launches});
        UnbiasedTime::Instance()->SetServerTime(device.UnixMilliseconds());
    }

    // Saves, stays closed for a while (a negative time sets the device's clock back), and starts again.
    void Restart(int secondsLater = 0) {
        Game().SaveData();
        device.startUnixSeconds += secondsLater;
        Relaunch();
        Start();
    }

    // Moves the game clock without running frames. It starts on Monday, 5 January 2026, at 09:00.
    static void Pass(double seconds) { UtilTime::AddOffset(TimeSpan::FromSeconds(seconds)); }

    static GameData& Game() { return DataManager::GameData(); }
    static UserData& User() { return DataManager::UserData(); }

    SimulatedDevice device;
    std::optional<Engine> engine;

private:
    static std::string WithTabs(std::string text) {
        std::ranges::replace(text, '|', '\t');
        return text;
    }

    std::map<std::string, std::string> defines;
    TableDocument tables;
    uint64_t launches = 0;
};

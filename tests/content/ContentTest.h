// A running engine with the game's own assets and tables.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/platform/SimulatedDevice.h"

class ContentTest : public testing::Test {
protected:
    ContentTest() { DataManager::Instance()->InitializeTableData(); }

    // Expects `exists` of every name in the given columns, be they texts or lists. An empty cell fails.
    template <class Rows, class... Fields>
    static void Require(const auto& exists, const Rows& rows, Fields... columns) {
        for (const auto& row : rows) (Check(exists, row.Key, row.*columns), ...);
    }

    // The same for columns that may be left empty.
    template <class Rows, class... Fields>
    static void RequireIfSet(const auto& exists, const Rows& rows, Fields... columns) {
        Require([&](const std::string& name) { return name.empty() || exists(name); }, rows, columns...);
    }

    SimulatedDevice device;
    Engine engine{device};
    const GameTables& tables = *DataManager::Instance();

private:
    static void Check(const auto& exists, const std::string& key, const std::string& name) {
        EXPECT_TRUE(exists(name)) << "row " << key << " names \"" << name << "\", which does not exist";
    }

    static void Check(const auto& exists, const std::string& key, const std::vector<std::string>& names) {
        for (const std::string& name : names) Check(exists, key, name);
    }
};

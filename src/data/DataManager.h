// The way into all data: the tables (see GameTables for the lookups), the player's state, and the save loop.
#pragma once

#include <memory>

#include "core/Singleton.h"
#include "data/tables/GameTables.h"

class GameData;
struct OptionData;
struct StageData;
struct UserData;

enum class eDataResult {
    Success = 0,
    NotEqualsGUI = 1,  // The save belongs to another install.
};

class DataManager final : public Singleton<DataManager>, public GameTables {
public:
    DataManager();
    ~DataManager();

    // These references stay valid across a reload, but the records inside them do not.
    static ::GameData& GameData() { return *Instance()->gameData; }
    static ::UserData& UserData();
    static ::StageData& StageData();
    static ::OptionData& OptionData();

    // Both of the next two.
    eDataResult Initialize();
    // Loads the game's own tables, unless tables are loaded already. Throws TableError.
    void InitializeTableData();
    void InitializeTableData(const TableDocument& document);
    eDataResult InitializeGameData();
    /// Counts the tables loaded, so that what was worked out from their rows can tell that the rows were replaced.
    unsigned TableLoads() const { return tableLoads; }

    // Saves now, again after `delay` seconds, and from then on every few seconds.
    static void SaveData(float delay = 0);

    // Forgets the player's state; the second also deletes the save.
    static void NewGameData();
    static void DestoryGameData();

private:
    std::unique_ptr<::GameData> gameData;
    bool areTablesLoaded = false;
    unsigned tableLoads = 0;
};

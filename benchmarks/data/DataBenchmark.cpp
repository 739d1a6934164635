/*
 * Times the encoding and decoding of a late-game save, a plain write of the same bytes, and the
 * loading of the tables. Each benchmark builds a Session of its own before it touches any data.
 * The three about the save then call StartLateGame, because EncodeSave reads whatever DataManager
 * holds at that moment.
 */
#include <benchmark/benchmark.h>

#include "data/LateGame.h"
#include "data/state/save/SaveCodec.h"
#include "data/tables/TableDocument.h"
#include "engine/platform/Files.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/serial/Archive.h"

// Run from the project's root, where the tables are.
namespace {

// The device must stay declared before the engine, which is built from it and has to be destroyed
// first.
struct Session {
    SimulatedDevice device;
    Engine engine{device};
};

std::string EncodeSave() {
    return SaveCodec::Encode(Archive::ToJson(DataManager::UserData()));
}

void EncodeLateGameSave(benchmark::State& state) {
    Session session;
    StartLateGame();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeSave());
    // One more encoding after the timed loop, so taking the size costs the measurement nothing.
    state.counters["bytes"] = static_cast<double>(EncodeSave().size());
}
BENCHMARK(EncodeLateGameSave)->Unit(benchmark::kMillisecond);

// What the disk alone asks for the same bytes.
void WriteSyncAndRename(benchmark::State& state) {
    Session session;
    StartLateGame();
    const std::string bytes = EncodeSave();
    for (auto _ : state) Files::Current().Write(session.device.dataFolder / "bare.bin", bytes);
}
// A thread that waits for the disk uses hardly any processor time, so the wall clock has to decide
// here.
BENCHMARK(WriteSyncAndRename)->Unit(benchmark::kMillisecond)->UseRealTime();

void DecodeLateGameSave(benchmark::State& state) {
    Session session;
    StartLateGame();
    const std::string bytes = EncodeSave();
    for (auto _ : state) {
        // A new document for each pass, so no pass decodes into one already filled. Building and
        // destroying it is part of the time.
        UserData document;
        benchmark::DoNotOptimize(Archive::FromJson(*SaveCodec::Decode(bytes), document));
    }
}
BENCHMARK(DecodeLateGameSave)->Unit(benchmark::kMillisecond);

// From the files to the finished curves.
void LoadAllTables(benchmark::State& state) {
    Session session;
    const auto folder = session.device.assetFolder / "table_data";
    for (auto _ : state) DataManager::Instance()->InitializeTableData(TableDocument::FromFolder(folder));
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace

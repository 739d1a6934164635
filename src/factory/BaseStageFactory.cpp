/*
 * Keeps the factory lines of a stage, taken from a shared pool and filed under their data's key.
 * PlaceFactoryLine first drops lines that the pool has taken back, then reuses or spawns the one
 * for the key and enters the data into it. OnEvent passes booster, restart and renewal messages on
 * to the lines, chiefly as turbo renewals.
 */
#include "factory/BaseStageFactory.h"

#include <vector>

#include "core/bus/EventMessage.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"
#include "data/state/booster/BoosterData.h"
#include "data/state/factory/FactoryLineData.h"
#include "factory/line/FactoryLine.h"

void BaseStageFactory::OnClear() {
    SpawnManager::FactoryPool()->DespawnAll();
    ForFactoryLine([](FactoryLine& line) { line.OnClear(); });
    FactoryLineDict.Clear();
}

void BaseStageFactory::OnEvent(EventMessage& message) {
    const auto renewTurbo = [](FactoryLine& line) { line.OnRenewalTurbo(); };
    switch (message.Id()) {
        case eMessage::OnFactoryLineRenewal: return OnRenewalFactory(message.GetString(0));
        case eMessage::OnStartBooster:
            OnRenewal();
            // Every booster renews the stage, but only this type goes on to clear running turbos.
            if (static_cast<eBoosterType>(message.GetInt(0)) == eBoosterType::Product) OnStartProductBooster();
            return;
        case eMessage::OnStopBooster: OnRenewal(); return ForFactoryLine(renewTurbo);
        case eMessage::OnRestartComplete: return ForFactoryLine(renewTurbo);
        default: return;
    }
}

FactoryLine* BaseStageFactory::FindFactoryLine(std::string_view key) const {
    return FactoryLineDict.Get(key);
}

FactoryLine* BaseStageFactory::CreateFactoryLine() {
    return SpawnManager::FactoryPool()->Spawn<FactoryLine>("FactoryLine");
}

FactoryLine* BaseStageFactory::PlaceFactoryLine(const std::shared_ptr<FactoryLineData>& data, float y) {
    // Must come before the lookup, or a line already back in the pool would be found under its key
    // and used as if it still stood.
    ForgetLinesTakenBack();
    FactoryLine* line = FindFactoryLine(data->Key);
    if (!line) line = CreateFactoryLine();
    // A failed spawn leaves the dictionary without an entry for the key.
    if (!line) return nullptr;
    FactoryLineDict.Add(data->Key, line);
    TransformExtensions::IdentityLocal(line->GetNode(), GetNode(), {0, y});
    line->OnEnter(data);
    return line;
}

void BaseStageFactory::ForgetLinesTakenBack() {
    const Pool* pool = SpawnManager::FactoryPool();
    // Keys are collected first and removed after the loop, because removing entries during the
    // walk could invalidate it.
    std::vector<std::string> lost;
    for (const auto& [key, line] : FactoryLineDict) {
        if (pool->IsSpawned(line->GetNode())) continue;
        line->OnClear();
        lost.push_back(key);
    }
    for (const std::string& key : lost) FactoryLineDict.Remove(key);
}

void BaseStageFactory::OnRenewalFactory(std::string_view key) const {
    // A key with no line is ignored.
    if (FactoryLine* line = FindFactoryLine(key)) line->OnRenewalTurbo();
}

// The booster's turbo takes the place of the one that was tapped for.
void BaseStageFactory::OnStartProductBooster() const {
    ForFactoryLine([](FactoryLine& line) {
        FactoryLineData& data = *line.FactoryLineData;
        // Lines without a turbo keep their gauge. For the others, time and gauge are both zeroed
        // before the renewal call.
        if (!FactoryDataExtensions::IsTurbo(data)) return;
        data.turboTime = 0;
        data.turboGauge = 0;
        line.OnRenewalTurbo();
    });
}

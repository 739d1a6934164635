/*
 * Lays out the bought factory lines for a raid, with their buttons disabled and the turbo cooldown
 * switched off. Entering and renewing run the same pass.
 */
#include "modes/raid/StageRaidFactory.h"

#include "TableKeys/Define.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/scene/Binder.h"
#include "factory/line/FactoryLine.h"
#include "factory/widgets/UIFactoryLineTurbo.h"

REGISTER_COMPONENT(StageRaidFactory);

void StageRaidFactory::OnRenewal() {
    const float spacing = DataManager::GetDefineValue(TableKeys::Define_FACTORYLINE_HEIGHT_DISTANCE);
    const auto& lines = DataManager::GameData().FactoryLineDataList();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& data = lines[i];
        // An unbought line leaves its row empty, so that every line keeps its place.
        if (!FactoryDataExtensions::IsBuy(*data)) continue;
        // The row follows from the index in the full list: with a spacing of 100, the third line
        // stands at -200 even if the second is unbought.
        FactoryLine* line = PlaceFactoryLine(data, -spacing * static_cast<float>(i));
        if (!line) return;
        line->SetDisableButton(true);
        line->UIFactorLineTurbo->SetCooltimeActive(false);
    }
}

#include "modes/bosschallenge/StageBossChallengeFactory.h"

#include "core/scene/UtilScene.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/scene/Binder.h"
#include "factory/line/FactoryLine.h"
#include "factory/widgets/UIFactoryLineTurbo.h"

#include "TableKeys/Define.h"

REGISTER_COMPONENT(StageBossChallengeFactory);

void StageBossChallengeFactory::OnRenewal() {
    const float spacing = DataManager::GetDefineValue(TableKeys::Define_FACTORYLINE_HEIGHT_DISTANCE);
    float y = 0;
    for (const auto& data : DataManager::GameData().FactoryLineDataList()) {
        // A line not bought keeps its place empty, so that each line stands where it stands in the world.
        if (FactoryDataExtensions::IsBuy(*data)) {
            FactoryLine* line = PlaceFactoryLine(data, y);
            if (!line) return;
            line->SetDisableButton(true);
            line->UIFactorLineTurbo->SetCooltimeActive(false);
        }
        y -= spacing;
    }
}

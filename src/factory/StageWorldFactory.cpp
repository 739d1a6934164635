/*
 * Stacks the world's lines downwards from the data list and stops at the first unbought one, which
 * is placed as the offer. A purchase opens the bought line's zones, plays its reveal and lays the
 * stack out again, so that the next offer appears. A level-up goes over the lines already placed,
 * and the remaining methods hand one call on to those same lines.
 */
#include "factory/StageWorldFactory.h"

#include "TableKeys/Define.h"
#include "core/bus/EventMessage.h"
#include "core/scene/UtilScene.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/scene/Binder.h"
#include "factory/line/FactoryLine.h"
#include "factory/widgets/DramaticFactoryLine.h"
#include "factory/widgets/UIFactoryLine.h"
#include "factory/widgets/UIFactoryLineInfo.h"
#include "factory/widgets/UIFactoryLineTurbo.h"

REGISTER_COMPONENT(StageWorldFactory);

void StageWorldFactory::OnRenewal() {
    const float spacing = DataManager::GetDefineValue(TableKeys::Define_FACTORYLINE_HEIGHT_DISTANCE);
    float y = 0;
    for (const auto& data : DataManager::GameData().FactoryLineDataList()) {
        FactoryLine* line = PlaceFactoryLine(data, y);
        if (!line) return;
        // The line is placed before this test, so the offer is visible. With a spacing of 5, two
        // bought lines stand at 0 and -5 and the offer at -10.
        if (!FactoryDataExtensions::IsBuy(*data)) return;
        line->UIFactorLineTurbo->SetCooltimeActive(true);
        y -= spacing;
    }
}

void StageWorldFactory::OnEvent(EventMessage& message) {
    BaseStageFactory::OnEvent(message);
    switch (message.Id()) {
        case eMessage::OnFactoryLineLevelUp:
            if (auto* data = message.GetData<FactoryLineData>(0)) OnFactoryLineLevelUp(*data, message.GetBool(0));
            return;
        case eMessage::OnFactoryLinePurchace:
        case eMessage::NoticeIconFactoryLineManagement:
            if (auto* data = message.GetData<FactoryLineData>(0)) OnFactoryLinePurchace(*data);
            return;
        default: return;
    }
}

void StageWorldFactory::OnFactoryLineLevelUp(const FactoryLineData& data, bool isGradeLevelup) const {
    ForFactoryLine([&](FactoryLine& line) {
        // The other lines' buttons follow the gold that is left.
        if (line.FactoryLineData->Key != data.Key) return line.UIFactroyLine->OnRenewal();
        if (isGradeLevelup) line.OnGradeLevel();
        // Entering again with its own record refreshes the line but does not restart its cycle, as
        // FactoryLine::OnEnter starts only an empty state machine.
        line.OnEnter(line.FactoryLineData);
        line.UIFactroyLine->Info->SliderColorEffect();
    });
}

void StageWorldFactory::OnFactoryLinePurchace(const FactoryLineData& data) {
    FactoryLine* line = FindFactoryLine(data.Key);
    if (!line) return;
    // The line was placed while unbought, with its zones switched off; now that its record is
    // bought, those with a machine come on.
    line->OnEnterZone();
    line->OnRenewalZone();
    if (FactoryDataExtensions::IsTurbo(data)) line->UIFactorLineTurbo->OnTurbo();
    line->DramaticLineExpansion->OnEnter(data);
    OnRenewal();
}

void StageWorldFactory::ChangeMachineItem() const {
    ForFactoryLine([](FactoryLine& line) { line.ChangeMachineItem(); });
}

void StageWorldFactory::ChangeMachineItemEffect() const {
    ForFactoryLine([](FactoryLine& line) { line.ChangeMachineItemEffect(); });
}

void StageWorldFactory::OnRenewalFactoryLineUI() const {
    ForFactoryLine([](FactoryLine& line) { line.UIFactroyLine->OnRenewal(); });
}

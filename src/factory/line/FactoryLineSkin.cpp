/*
 * Dresses a line in two lookups. The record's key finds the row that names the wall, and its level
 * finds the grade, whose key leads to the pictures of the bars, board, badge and gears. A failed
 * lookup ends the work there, so a line without a grade row still gets its wall.
 */
#include "factory/line/FactoryLineSkin.h"

#include "core/bus/eGameState.h"
#include "data/DataManager.h"
#include "data/state/factory/FactoryLineData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(FactoryLineSkin);

void FactoryLineSkin::Bind(Binder& bind) {
    bind.Field("Wall", SpriteBG);
    bind.Field("TopBar", SpriteTopBar);
    bind.Field("Hood", SpriteExitZoneTopBar);
    bind.Field("Board", SpriteExitZoneTrap);
    bind.Field("Badge", SpriteGrade);
    bind.Field("Gears", SpriteGears);
    bind.Field("SideBars", SpriteSideBars);
}

void FactoryLineSkin::OnEnter(const FactoryLineData& data) {
    const TableFactoryLineData* row = DataManager::GetTableFactoryLineData(data.Key);
    if (!row) return;
    SpriteBG->SetSprite(row->spriteBGName);

    // The level is asked for by the world's rules, whatever mode is running, so the look doesn't
    // depend on the mode.
    const auto* grade =
        DataManager::GetTableFactoryLineLevelData(FactoryDataExtensions::GetLevel(data, eGameState::World));
    const auto* look = grade ? DataManager::GetResourceFactoryLineGradeData(grade->resourceFactoryLineKey) : nullptr;
    if (!look) return;
    SpriteTopBar->SetSprite(look->SpriteTopBar);
    SpriteExitZoneTopBar->SetSprite(look->SpriteExitZoneTopBar);
    SpriteExitZoneTrap->SetSprite(look->SpriteExitZoneTrap);
    SpriteGrade->SetSprite(look->SpriteGrade);
    for (Image* gear : SpriteGears) gear->SetSprite(look->SpriteGear);
    for (Image* bar : SpriteSideBars) bar->SetSprite(look->SpriteSideBar);
}

/*
 * Fills the skeleton and sprite rows from a TableRow. Each Read first lets ITableData take its
 * share of the row, then pairs a column name with the member of the same name. The quoted text is
 * what the row is asked for, so renaming a member does not change the lookup, but editing the text
 * does.
 */
#include "data/tables/records/ResourceTables.h"

#include "data/tables/TableRow.h"

void ResourceCharacterData::Read(TableRow& row) {
    ITableData::Read(row);
    row.Field("SkeletonData", SkeletonData);
    row.Field("SkeletonAtlasAsset", SkeletonAtlasAsset);
    row.Field("export_scale", export_scale);
}

void ResourceMonsterData::Read(TableRow& row) {
    ITableData::Read(row);
    row.Field("SkeletonData", SkeletonData);
}

void ResourceFactoryLineGradeData::Read(TableRow& row) {
    ITableData::Read(row);
    row.Field("GradeLevel", GradeLevel);
    row.Field("SpriteTopBar", SpriteTopBar);
    row.Field("SpriteExitZoneTopBar", SpriteExitZoneTopBar);
    row.Field("SpriteExitZoneTrap", SpriteExitZoneTrap);
    row.Field("SpriteGear", SpriteGear);
    row.Field("SpriteGrade", SpriteGrade);
    row.Field("SpriteSideBar", SpriteSideBar);
}

void ResourceBattleSkinData::Read(TableRow& row) {
    ITableData::Read(row);
    row.Field("SpriteCenterFloor", SpriteCenterFloor);
    row.Field("SpriteFloor1", SpriteFloor1);
    row.Field("SpriteFloor2", SpriteFloor2);
}

// Three of the columns share their names with those of the battle skin, but the two structs have
// no common skin base, so a change to one must be repeated in the other by hand.
void ResourceRaidSkinData::Read(TableRow& row) {
    ITableData::Read(row);
    row.Field("SpriteSky", SpriteSky);
    row.Field("SpriteCenterFloor", SpriteCenterFloor);
    row.Field("SpriteFloor1", SpriteFloor1);
    row.Field("SpriteFloor2", SpriteFloor2);
}

// The rows of the tables that tie a resource key to skeletons and sprites, by name.
#pragma once

#include <string>

#include "data/tables/ITableData.h"

struct ResourceCharacterData final : ITableData {
    std::string SkeletonData;
    std::string SkeletonAtlasAsset;
    // Starts at 1 rather than 0 because RegionScale divides by it.
    float export_scale = 1;

    // Gives the reciprocal of the export scale: 0.5 yields 2, and 4 yields 0.25. It is worked out
    // on each call, so it follows a later change of export_scale. The scale must not be zero.
    float RegionScale() const { return 1 / export_scale; }
    void Read(TableRow& row);
};

struct ResourceMonsterData final : ITableData {
    std::string SkeletonData;

    void Read(TableRow& row);
};

// The sprites are held as names, not as loaded objects, so copying a row copies text and owns no
// graphics.
struct ResourceFactoryLineGradeData final : ITableData {
    int GradeLevel = 0;
    std::string SpriteTopBar;
    std::string SpriteExitZoneTopBar;
    std::string SpriteExitZoneTrap;
    std::string SpriteGear;
    std::string SpriteGrade;
    std::string SpriteSideBar;

    void Read(TableRow& row);
};

struct ResourceBattleSkinData final : ITableData {
    std::string SpriteCenterFloor;
    std::string SpriteFloor1;
    std::string SpriteFloor2;

    void Read(TableRow& row);
};

struct ResourceRaidSkinData final : ITableData {
    std::string SpriteSky;
    std::string SpriteCenterFloor;
    std::string SpriteFloor1;
    std::string SpriteFloor2;

    void Read(TableRow& row);
};

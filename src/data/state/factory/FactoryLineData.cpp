/*
 * Builds, copies and saves the record of a line. The costume is kept as a key, which is saved, and
 * as a pointer, which CostumeData looks up from the key on first use. Rules that need the tables
 * are left to FactoryDataExtensions.
 */
#include "data/state/factory/FactoryLineData.h"

#include <utility>

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/NoticeIconTypes.h"
#include "data/state/skin/SkinData.h"
#include "engine/serial/Archive.h"

FactoryLineData::FactoryLineData(std::string_view key) {
    Key = key;
    Initialize();
}

void FactoryLineData::Initialize() {
    isBuy = false;
    bestLevel = 0;
    gradeLevel = 1;
    level = 1;
    // Both values are worked out from the line itself, so the key, level and grade are set before
    // them.
    classType = FactoryDataExtensions::GetClassType(*this);
    productSecond = FactoryDataExtensions::GetFactoryLineProductSecond(*this);
    noticeMarkType = eNoticeIconMarkType::None;
}

void FactoryLineData::Initialize(const FactoryLineData& other) {
    Key = other.Key;
    isBuy = other.isBuy;
    level = other.level;
    bestLevel = other.bestLevel;
    gradeLevel = other.gradeLevel;
    classType = other.classType;
    productSecond = other.productSecond;
    turboTime = other.turboTime;
    turboGauge = other.turboGauge;
    turboSpeedRate = other.turboSpeedRate;
    noticeMarkType = other.noticeMarkType;
    costumeKey = other.costumeKey;
    // Goes through the getter, so the copy receives the costume even if the other line had not
    // looked it up yet.
    costumeData = other.CostumeData();
    machineList = other.machineList;
    // The class lists are left empty; UpdateItemData and UpdateSkinData fill them when they are
    // needed.
    skinCostumeList.clear();
    skinItemList.clear();
    weaponItemDataList.clear();
    helmetItemDataList.clear();
}

const std::shared_ptr<SkinData>& FactoryLineData::CostumeData() const {
    // A key that finds nothing leaves the pointer null, and the next call searches again.
    if (!costumeData) costumeData = FindByKey(DataManager::GameData().SkinCostumeDataList(), costumeKey);
    return costumeData;
}

void FactoryLineData::SetCostumeData(std::shared_ptr<SkinData> skin) {
    // Null clears only the pointer. The key stays, so the next CostumeData call looks the former
    // costume up again.
    if (skin) costumeKey = skin->Key;
    costumeData = std::move(skin);
}

void FactoryLineData::Serialize(Archive& archive) {
    IGameData::Serialize(archive);
    archive.Field("gradeLevel", gradeLevel);
    archive.Field("level", level);
    archive.Field("bestLevel", bestLevel);
    archive.Field("productSecond", productSecond);
    archive.Field("classType", classType);
    archive.Field("machineList", machineList);
    archive.Field("costumeKey", costumeKey);
    archive.Field("skinItemDataList", skinItemDataList);
    archive.Field("isBuy", isBuy);
    archive.Field("isFirstBuy", isFirstBuy);
    archive.Field("noticeMarkType", noticeMarkType);
}

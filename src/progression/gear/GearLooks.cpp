/*
 * Turns gear data into the texts and icon names that the gear screens show. A gear without a table
 * row still gets an icon: Icon falls back to the one for its rate, and RateIcon to the idle gear.
 */
#include "progression/gear/GearLooks.h"

#include <algorithm>

#include "TableKeys/Localize.h"
#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/booster/GearData.h"
#include "engine/base/Format.h"
#include "flow/LocalizeManager.h"

namespace {
// Of the gears of one rate, the one whose icon stands for it.
constexpr int kIconGearIndex = 1;
constexpr std::string_view kIdleGear = "ui_373";
}  // namespace

namespace GearLooks {

std::string RateText(int rate) {
    return Format(LocalizeManager::Localize(TableKeys::Localize_Gear18), rate);
}

std::string_view RateIcon(int rate) {
    const TableGearData* row = DataManager::GetTableGearData(rate, kIconGearIndex);
    return row ? std::string_view(row->IconName) : kIdleGear;
}

std::string_view Icon(const GearData& gear) {
    const TableGearData* row = DataManager::GetTableGearData(gear.Key);
    return row ? std::string_view(row->IconName) : RateIcon(gear.rate);
}

std::string Description(const GearData& gear) {
    // The time is argument 0 and the rate argument 1, in whatever order the localized sentence
    // names them.
    return Format(LocalizeManager::Localize(TableKeys::Localize_Gear9), Util::GetTimeTopText(gear.duration), gear.rate);
}

std::string TimeLeftText(const GearBoosterData& booster) {
    return Util::GetTimeText(std::max(GearBoosterDataExtensions::GetBoosterTime(booster), 0.0f));
}

}  // namespace GearLooks

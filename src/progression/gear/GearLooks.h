// How gold gears are named and drawn wherever they appear: the rate as "x5", and the icon that stands for a rate.
#pragma once

#include <string>
#include <string_view>

struct GearData;
struct GearBoosterData;

namespace GearLooks {

std::string RateText(int rate);
// The icon of the first gear of that rate; the idle gear when the table has none.
std::string_view RateIcon(int rate);
// The gear's own row's icon.
std::string_view Icon(const GearData& gear);
// "Gold x5 for 10 min."
std::string Description(const GearData& gear);
// What is left of a boost, never below nothing: a countdown's last check may come well after the end, when the clock
// has jumped, and the renewal that the end brings follows a moment later.
std::string TimeLeftText(const GearBoosterData& booster);

}  // namespace GearLooks

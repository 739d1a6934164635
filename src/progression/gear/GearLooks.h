// How gold gears are named and drawn wherever they appear: the rate as "x5", and the icon that stands for a rate.
#pragma once

#include <string>
#include <string_view>

struct GearData;

namespace GearLooks {

std::string RateText(int rate);
// The icon of the first gear of that rate; the idle gear when the table has none.
std::string_view RateIcon(int rate);
// The gear's own row's icon.
std::string_view Icon(const GearData& gear);
// "Gold x5 for 10 min."
std::string Description(const GearData& gear);

}  // namespace GearLooks

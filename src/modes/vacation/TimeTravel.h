// The rules of time travel: the medals of a vacation without its reset, a few times a day, for a rising jewel price
// that the vacation package waives for its own daily travels.
#pragma once

namespace TimeTravel {

// Travels a day, the package's included.
int DailyLimit();
// Travels taken today, within [0, DailyLimit()].
int Used();
bool IsLeft();
// In jewels; 0 for one of the package's free travels.
int Price();
bool IsAffordable();
// Takes the price, or one of the package's free travels, and counts the travel. False, and nothing changes, when none
// is left or the jewels are short.
bool Pay();

}  // namespace TimeTravel

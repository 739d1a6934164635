// Opens the jewel mine with the way its jewels are handed over: the mined ones free, or twice as many after a video.
#pragma once

namespace JewelMine {

void Open();
// Pays the mined jewels `factor` times over and empties the mine, in one save.
void Collect(int factor);

}  // namespace JewelMine

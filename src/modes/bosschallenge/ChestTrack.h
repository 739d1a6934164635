// The track of a boss challenge's chests, on its battle screen and on its result: a bar over the whole row and a
// marker for every ten chests, lit green once reached.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"

class Image;
class Slider;
class Text;

namespace ChestTrack {

void Show(Slider& slider, const std::vector<Ref<Text>>& labels, const std::vector<Ref<Image>>& markers, int chests,
          int most);

}  // namespace ChestTrack

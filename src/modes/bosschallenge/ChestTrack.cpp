/*
 * Draws a chest count twice, as a bar filled by its share of the row and as markers coloured by
 * tens.
 */
#include "modes/bosschallenge/ChestTrack.h"

#include "engine/base/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kChestsPerMarker = 10;
constexpr Color kReachedColor = Color::Bytes(142, 255, 0);
constexpr Color kAheadLabelColor = Color::Bytes(255, 255, 255);
constexpr Color kAheadMarkerColor = Color::Bytes(44, 44, 44);

}  // namespace

namespace ChestTrack {

void Show(Slider& slider, const std::vector<Ref<Text>>& labels, const std::vector<Ref<Image>>& markers, int chests,
          int most) {
    // An empty row shows an empty bar instead of dividing by zero.
    slider.SetValue(most > 0 ? static_cast<float>(chests) / static_cast<float>(most) : 0);
    // Whole tens only: 25 chests give 2, so markers 0, 1 and 2 are green and 3 is still ahead.
    // Marker 0 is green from the start.
    const int reached = chests / kChestsPerMarker;
    for (int i = 0; i < std::ssize(markers) && i < std::ssize(labels); ++i) {
        const bool isAhead = reached < i;
        labels[i]->SetColor(isAhead ? kAheadLabelColor : kReachedColor);
        markers[i]->SetColor(isAhead ? kAheadMarkerColor : kReachedColor);
    }
}

}  // namespace ChestTrack

// Turns the recipes and scores of assets/sounds into samples. The format is told in docs/sound.md.
#pragma once

#include "engine/base/StringMap.h"
#include "synth/Voice.h"

using Instruments = StringMap<std::vector<Voice>>;

// Plays an <Effect> or a <Music> element, and brings it to the loudness that all of its kind share.
std::vector<std::int16_t> RenderSound(const XmlElement& sound, const Instruments& instruments);

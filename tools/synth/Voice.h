// The synthesiser's one building block: an oscillator with a pitch slide, a filter and an envelope.
#pragma once

#include <vector>

#include "engine/base/Xml.h"

using Samples = std::vector<float>;

// A pair ("800 200") slides from the first value to the second over the voice's length.
struct Voice {
    enum class Shape { Sine, Triangle, Square, Pulse, Saw, Noise };

    // Throws AssetError for an unknown or malformed attribute.
    explicit Voice(const XmlElement& element);

    // Adds the voice to `mix`, which grows as needed. `note` is the pitch that `ratio` multiplies, and `held` the
    // seconds for which an instrument's key is down.
    void Play(Samples& mix, float start, float gain, float note = 0, float held = 0) const;

    Shape wave = Shape::Sine;
    Vec2 pitch{};  // In hertz; without it the voice follows the note.
    Vec2 ratio{1};
    float at = 0;
    float length = 0.2f;
    float attack = 0.003f;
    float fade = 2;     // The power with which it dies away.
    float sustain = 0;  // Above 0: falls to this level while the key is down, and `length` is the release.
    float level = 1;
    Vec2 vibrato{};  // Hertz, and depth as a share of the pitch.
    Vec2 fm{};       // The modulator's ratio and strength, for bells and metal.
    Vec2 lowpass{};
    Vec2 highpass{};
    float resonance = 0.7f;
    int repeat = 1;
    float every = 0.1f;
    float rise = 1;  // The pitch factor from one repeat to the next.

private:
    void PlayOnce(Samples& mix, float start, float gain, Vec2 hertz, float held) const;
    float Envelope(float time, float held) const;
};

// Fails for an attribute that the blank-separated list does not name.
void AllowOnly(const XmlElement& element, std::string_view attributes);

// How the screen's shape differs from the standard resolution that every layout is made for. Measured once.
#pragma once

#include "core/MonoSingleton.h"

class ResolutionManager final : public MonoSingletonWithCreateDontDestory<ResolutionManager> {
public:
    static constexpr float MAX_WIDTH = 1214;

    void Initialized(Vec2 standardResolution);
    /// The scale that squeezes a layout onto a narrower screen; a wider one leaves it alone.
    Vec2 GetRatioWidthScale() const { return {std::min(ratioScale, 1.0f), 1}; }
    /// Euclid's: 1080 and 2160 give 1080.
    static int CalcGreatestCommonDivisor(int a, int b);

    Vec2 StarndardResolution{};
    /// The screen in standard units: the standard height, and the width that goes with it.
    Vec2 CurrentResolution{};
    /// The screen's height over its width.
    float aspectRatio = 0;
    /// Standard units per screen pixel.
    float heightRatio = 1;
    float widthRatio = 1;
    /// Above 1 on a screen wider than the standard.
    float ratioScale = 1;
    /// The screen's width in standard units, at most MAX_WIDTH.
    float width = 0;
    /// The screen in pixels, as measured.
    Vec2 DebugCurResolution{};
};

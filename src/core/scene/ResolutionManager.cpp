/*
 * Derives from one measurement of the screen the ratios that layouts read. Until Initialized has
 * run, the ratios keep their neutral 1.
 */
#include "core/scene/ResolutionManager.h"

#include <utility>

#include "engine/camera/Camera.h"

void ResolutionManager::Initialized(Vec2 standardResolution) {
    const Vec2 screen = Screen::Size();
    StarndardResolution = standardResolution;
    aspectRatio = screen.y / screen.x;
    heightRatio = standardResolution.y / screen.y;
    widthRatio = standardResolution.x / screen.x;
    width = std::min(MAX_WIDTH, heightRatio * screen.x);
    // With a standard of 1000 by 2000, a screen of 600 by 1000 has a heightRatio of 2, a width of
    // 1200 and a ratioScale of 1.2.
    ratioScale = heightRatio * screen.x / standardResolution.x;
    CurrentResolution = {standardResolution.x * ratioScale, standardResolution.y};
    DebugCurResolution = screen;
}

int ResolutionManager::CalcGreatestCommonDivisor(int a, int b) {
    while (b > 0) a = std::exchange(b, a % b);
    return a;
}

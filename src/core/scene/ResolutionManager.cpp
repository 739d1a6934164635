#include "core/scene/ResolutionManager.h"

#include "engine/camera/Camera.h"

void ResolutionManager::Initialized(Vec2 standardResolution) {
    const Vec2 screen = Screen::Size();
    StarndardResolution = standardResolution;
    aspectRatio = screen.y / screen.x;
    heightRatio = standardResolution.y / screen.y;
    widthRatio = standardResolution.x / screen.x;
    width = std::min(MAX_WIDTH, heightRatio * screen.x);
    ratioScale = heightRatio * screen.x / standardResolution.x;
    CurrentResolution = {standardResolution.x * ratioScale, standardResolution.y};
}

// Dresses a line: the room of its class, and the bars, lift, gears and badge of its grade.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
struct FactoryLineData;

class FactoryLineSkin final : public Component {
public:
    // What has no row keeps its picture.
    void OnEnter(const FactoryLineData& data);

private:
    void Bind(Binder& bind) override;

    Ref<Image> SpriteBG, SpriteTopBar, SpriteExitZoneTopBar, SpriteExitZoneTrap, SpriteGrade;
    std::vector<Ref<Image>> SpriteGears, SpriteSideBars;
};

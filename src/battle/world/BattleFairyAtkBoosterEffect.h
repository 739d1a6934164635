// The flags that fly over the battlefield while the fairy's attack boost runs, with the time it has left.
// XML: gradient, the colours that the auras pass through in a second.
#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Image;
class Text;

class BattleFairyAtkBoosterEffect final : public Component {
public:
    // Call it once the boost's timer runs.
    void OnEffect();
    void OnEndEffect();
    // Also ends the boost's timer.
    void OnClear();

private:
    void Bind(Binder& bind) override;
    void OnTick(double elapsed);

    std::vector<Ref<Image>> SpriteFlags;
    std::vector<Ref<Image>> SpriteAuras;
    std::vector<Ref<Text>> TextCoolTime;
    std::vector<Color> Gradient;
    float gradientPosition = 0;
};

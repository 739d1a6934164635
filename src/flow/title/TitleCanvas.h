// The title's loading bar and version.
#pragma once

#include "engine/scene/Component.h"

class Slider;
class Text;

class TitleCanvas final : public Component {
public:
    void SetVersion();
    // From 0 to 1.
    void SetLoading(float percent);

protected:
    void Bind(Binder& bind) override;

private:
    Ref<Text> textLoadingPercent, textVersion;
    Ref<Slider> sliderLoadingBar;
};

// A line's turbo gauge. Each tap speeds the line up for a moment and fills the gauge, which drains once the taps stop;
// a full gauge starts the turbo. This widget keeps the time of all three; the numbers live in the line's record.
#pragma once

#include <memory>
#include <string>

#include "core/scene/OwedSteps.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Image;
class Slider;
class Text;
struct FactoryLineData;

class UIFactoryLineTurbo final : public Component {
public:
    void OnEnter(std::shared_ptr<FactoryLineData> data);
    // Stops the turbo's countdown and the drain. The moment of speed after a tap runs out by itself.
    void OnClear();

    // Each starts, or starts again.
    void OnTurbo();
    void OnTouchSpeed();

    void OnTouchEffect(Vec2 worldPosition);
    void SetCooltimeActive(bool isShown);

private:
    void Bind(Binder& bind) override;
    void OnRenewal();
    Routine DrainGauge();
    void OnTurboTick();
    void MoveStripes(float seconds, int frames);
    void CloseFunc();
    bool IsShownInTurbo() const;
    void HideTurboEffect();

    std::shared_ptr<FactoryLineData> FactoryData;
    // Empty unless a turbo was started.
    std::string timerTurboKey;
    Ref<Slider> SliderNormal;
    Ref<Image> RawImageTurboSlider;
    Ref<Text> TextCoolTime;
    Ref<Node> GoNormalSliderHandle, SliderTurbo, OffsetTurboEffect, effectTurbo;
    RoutineHandle gaugeHangle;
    // The whole seconds on the countdown's label.
    static constexpr int kNothingShown = -1;
    int shownSeconds = kNothingShown;
    // The turbo's stripes run with the clock; only seen, so they wait through frames that nobody draws.
    OwedSteps stripes{[this](float seconds, int frames) { MoveStripes(seconds, frames); }};
};

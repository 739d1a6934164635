/*
 * Shows loading progress as a slider and a percentage, and prints the game's version after a "v".
 */
#include "flow/title/TitleCanvas.h"

#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/Version.h"

REGISTER_COMPONENT(TitleCanvas);

void TitleCanvas::Bind(Binder& bind) {
    bind.Field("textLoadingPercent", textLoadingPercent);
    bind.Field("sliderLoadingBar", sliderLoadingBar);
    bind.Field("textVersion", textVersion);
}

void TitleCanvas::SetVersion() {
    textVersion->SetText(Format("v{0}", GameVersion()));
}

void TitleCanvas::SetLoading(float percent) {
    sliderLoadingBar->SetValue(percent);
    // Only the text is clamped: a percent of 1.2 reads 100%, while the slider receives 1.2 itself.
    textLoadingPercent->SetText(Format("{0}%", SaturateCast<int>(Clamp01(percent) * 100)));
}

/*
 * Animates a tab's icon and name whenever its switch changes, and takes the tab's index from the
 * game state bound in the layout, which is what UIState compares against.
 */
#include "ui/screens/main/UIStateTab.h"

#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Slider.h"
#include "flow/states/BaseGameState.h"

REGISTER_COMPONENT(UIStateTab);

namespace {
constexpr float kInfoSeconds = 0.2f;
}

void UIStateTab::SetSwitch(bool on) {
    // In place of a running one, which would otherwise hide the name of a tab that has been selected again.
    if (IsOn() != on) Rerun(MoveInfo(on), "infoMove");
    ToggledObjects::SetSwitch(on);
}

void UIStateTab::Bind(Binder& bind) {
    ToggledObjects::Bind(bind);
    eGameState state = eGameState::None;
    BindGameState(bind, state);
    SetIndex(static_cast<int>(state));
    bind.Field("IconSlider", iconSlider);
    bind.Field("TextName", nameText);
}

Routine UIStateTab::MoveInfo(bool on) {
    // The clamp makes the last pass land exactly on the end: 0.19 seconds plus a frame of 0.02
    // gives a progress of 1, so a tab being switched off reaches 0 and its name is hidden.
    for (float elapsed = 0; elapsed < kInfoSeconds;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        const float progress = Clamp01(elapsed / kInfoSeconds);
        const float shown = on ? progress : 1 - progress;
        iconSlider->SetValue(shown);
        nameText->SetLocalScale(shown);
        nameText->SetActive(shown > 0);
    }
}

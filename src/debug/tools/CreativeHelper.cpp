/*
 * While switched on, a node is moved to the pointer every frame, and its sprite and scale change
 * on press and release. The keys are read before the state is checked, so that a hidden pointer
 * can be switched on again and is placed in that same frame.
 */
#include "debug/tools/CreativeHelper.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(CreativeHelper);

void CreativeHelper::Bind(Binder& bind) {
    bind.Value("sprtieMouse", sprtieMouse);
    bind.Value("sprtieMouseClick", sprtieMouseClick);
    bind.Value("mouseSize", mouseSize);
    bind.Value("clickSize", clickSize);
    bind.Choice("mouseState", mouseState, {{"Off", eMouseState::Off}, {"On", eMouseState::On}});
    bind.Field("goMouse", goMouse);
    bind.Field("srMouse", srMouse);
}

// Also restores the unpressed look, so that a pointer hidden in the middle of a press does not
// come back dented.
void CreativeHelper::SetMouse(eMouseState state) {
    goMouse->SetLocalScale(Vec2(mouseSize));
    srMouse->SetSprite(sprtieMouse);
    mouseState = state;
    goMouse->SetActive(state == eMouseState::On);
}

void CreativeHelper::Update() {
    if (Input::KeyWentDown(Key::Digit1)) SetMouse(eMouseState::Off);
    if (Input::KeyWentDown(Key::Digit2)) SetMouse(eMouseState::On);
    if (mouseState != eMouseState::On) return;
    Follow();
    // Both sizes are shares of the cursor's own, so that a press only dents it.
    if (Input::PointerWentDown()) {
        srMouse->SetSprite(sprtieMouseClick);
        // With the default sizes, 0.012 * 0.92 = 0.01104.
        goMouse->SetLocalScale(Vec2(mouseSize * clickSize));
    }
    if (Input::PointerWentUp()) {
        srMouse->SetSprite(sprtieMouse);
        goMouse->SetLocalScale(Vec2(mouseSize));
    }
}

void CreativeHelper::Follow() {
    Vec2 point = Input::PointerWorld();
    const bool holdsY = Input::IsKeyHeld(Key::Shift);
    const bool holdsX = Input::IsKeyHeld(Key::Control);
    // The coordinate is taken only in the first frame of the hold, while the flag still tells of
    // the frame before. With both keys held the pointer stands still.
    if (holdsY && !isFixYPos) MouseYPos = point.y;
    if (holdsX && !isFixXPos) MouseXPos = point.x;
    isFixYPos = holdsY;
    isFixXPos = holdsX;
    if (isFixYPos) point.y = MouseYPos;
    if (isFixXPos) point.x = MouseXPos;
    goMouse->SetPosition(point);
}

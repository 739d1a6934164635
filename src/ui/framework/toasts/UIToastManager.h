// Toasts: short messages that rise, fade and leave by themselves. Several at once simply lie over each other.
//
//     UIToastManager::Instance()->SetToastText(text)->OnBuild();
#pragma once

#include "core/MonoSingleton.h"

class Text;

class UIToastText final : public Component {
public:
    void Initialize();
    UIToastText* SetText(std::string_view text);
    // From the middle of the screen.
    UIToastText* SetPosition(Vec2 newPosition);
    UIToastText* SetAnchorMin(float x, float y);
    UIToastText* SetAnchorMax(float x, float y);
    UIToastText* SetPivot(float x, float y);
    UIToastText* SetFontSize(int fontSize);
    void OnBuild();
    void OnLeave();

protected:
    void Bind(Binder& bind) override;

private:
    Routine RiseAndFade();

    Ref<Text> TextDescription;
    Vec2 position{};
};

// Its node covers the screen.
class UIToastManager final : public MonoSingletonDontDestory<UIToastManager> {
public:
    static constexpr Vec2 DefaultPosition{0, -532};

    UIToastText* SetToastText(std::string_view text, Vec2 position = DefaultPosition);
    // Takes every toast away at once, as a change of language does with the words they say.
    void ClearToasts();
};

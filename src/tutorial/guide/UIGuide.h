// The goal banner at the side of the world screen: it slides in with the goal's text and reward, takes a stamp when
// the goal is met, sends the jewels flying and slides out again.
// XML: the nodes TextGuide, TextJewel and AnimatorStamp, whose "Play" ends with the event OnStampAnimationComplete.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"

class Animator;
class Text;

class UIGuide final : public Component {
public:
    // Where the banner waits off screen, and where it stands when shown.
    static constexpr Vec2 kHiddenPosition{431.9297f, -122.8985f};
    static constexpr float kShownX = -11;
    static constexpr float kSlideSeconds = 0.5f;

    void ShowGuide(std::function<void()> callback);
    void SetText(const std::string& text);
    void SetJewel(int jewel);
    void HideGuide();
    // Forgets the slide and puts the banner back off screen.
    void Clear();
    void CompleteGuide(int jewelCount);
    void OnStampAnimationComplete();

    Ref<Node> RectTransform;
    Ref<Text> TextGuide;
    Ref<Text> TextJewel;
    Ref<Animator> AnimatorStamp;
    int jewelCount = 0;

protected:
    void Bind(Binder& bind) override;

private:
    Tween slide;
};

// The book that glows ever brighter before a drawn skill is revealed. Only its white flash closes it.
#pragma once

#include "core/Method.h"
#include "ui/framework/popups/UIBasePopup.h"

class Luminescence;

class UISkillBookEffectPopup final : public UIBasePopup {
public:
    // Runs while the screen is white.
    UISkillBookEffectPopup* OnComplete(Method::FunctionVoid callback);

    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;

private:
    void Bind(Binder& bind) override;
    Routine CorEffect();
    void PlayLuminescence();
    void Skip();
    void Fade();

    Method::FunctionVoid onComplete;
    Ref<Luminescence> luminescence;
    Ref<Node> skipButton;
};

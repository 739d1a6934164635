// The mystery gear box opening, dressed in the colours of the gear inside; it then hands over to the gear's reveal.
// Build it after the gear has been added: it only shows it.
#pragma once

#include <memory>

#include "ui/framework/popups/UIBasePopup.h"

class Skeleton;
struct Clip;
struct GearData;

class UIGetMysteryPopup final : public UIBasePopup {
public:
    UIGetMysteryPopup* SetData(std::shared_ptr<GearData> data);

    void OnEnter() override;

    // The skin that dresses the box as a gear of that rate.
    static std::string SkinName(int rate);

private:
    void Bind(Binder& bind) override;
    void Awake() override;
    Routine Open();
    void OnEffect();

    Ref<Skeleton> IconGear;
    std::shared_ptr<GearData> gearData;
    const Clip* IdleAnimation = nullptr;
};

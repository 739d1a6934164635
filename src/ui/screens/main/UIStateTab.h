// One tab of the tab bar; its index is its game state. When selected, its icon rises and its name grows below it.
// XML: state="World"; the Slider IconSlider, whose handle is the icon; TextName.
#pragma once

#include "ui/framework/widgets/ToggledObjects.h"

class Slider;

class UIStateTab : public ToggledObjects {
public:
    void SetSwitch(bool on) override;

protected:
    void Bind(Binder& bind) override;

private:
    Routine MoveInfo(bool on);

    Ref<Slider> iconSlider;
    Ref<Node> nameText;
};

// A switch between two sets of nodes, such as the two looks of a tab.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

// XML: activate and deactivate (lists of paths, both optional), index. On a pressable node, click="Select" reports the
// index to the action that select="Action" names.
class ToggledObjects : public Component {
public:
    virtual void SetSwitch(bool on);
    void Toggle() { SetSwitch(!value); }
    bool IsOn() const { return value; }
    void SetIndex(int index) { Index = index; }

    int Index = 0;
    Signal<int> onSelect;

protected:
    void Bind(Binder& bind) override;

private:
    std::vector<Ref<Node>> activate, deactivate;
    bool value = false;
};

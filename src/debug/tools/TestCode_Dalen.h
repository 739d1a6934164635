// Keeps gold coins flying across the interface, one every two seconds, to look at the coins' flight: from one node to
// another, or from around the target when there is no start. It stops while disabled.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class TestCode_Dalen final : public Component {
public:
    Ref<Node> StartTrans, TargetTrans;

private:
    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    Routine CorFly();
    void Fly() const;
};

// The switch that decides whether a boss who has won is fought again without being asked.
#pragma once

#include "engine/scene/Component.h"

class Text;

class UIStageBattleAutoBossEnter final : public Component {
public:
    void OnRenewal();

private:
    void Bind(Binder& bind) override;
    void OnAutoBossEnterClick();

    Ref<Node> autoBossEnterArrowImage;
    Ref<Text> autoBossEnterInfoText;
};

// Holds the stage screens, which lie in the world, each over its stage. XML: they are its children.
#pragma once

#include "core/MonoSingleton.h"

class BaseGameState;

class UIStageManager final : public MonoSingletonDontDestory<UIStageManager> {
public:
    std::vector<Ref<BaseGameState>> StateList;

private:
    void Bind(Binder& bind) override;
};

// Two heroes fighting without the game around them. TODO(balance test): it has no scene yet.
#pragma once

#include "core/MonoSingleton.h"

class Infinite;

class BalanceTest final : public MonoSingleton<BalanceTest> {
public:
    // Shows a hit, or a dodge, over the test hero of that guid.
    void OnDamageTextEffect(const std::string& /*guid*/, const Infinite& /*damage*/, std::string_view /*elementalKey*/,
                            bool /*isCritical*/, bool /*isMiss*/) {}

    // The parent of the fight's effects.
    Ref<Node> BattleField;
};

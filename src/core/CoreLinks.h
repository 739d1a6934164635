// Everything the core needs from the layers above it. The application connects these once at launch; a link that is
// left empty does nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/base/DateTime.h"

class EventMessage;
enum class eGameState;

struct CoreLinks {
    /// Those of the current Engine. Inline: the game clock asks for the time zone every time it is read.
    static CoreLinks& Current() { return Engine::Current().Service<CoreLinks>(); }

    /// The bus's receivers. Each tests for itself whether its manager exists and wants messages just now.
    struct Receivers {
        using Receiver = std::function<void(EventMessage&)>;
        Receiver currentStates;
        std::function<void(eGameState, EventMessage&)> statesOf;
        Receiver mainUI;
        Receiver popups;
        Receiver tutorial;
        Receiver guide;
        Receiver popovers;
    };

    Receivers receivers;
    std::function<eGameState()> currentGameState;
    /// The time zone recorded in the save.
    std::function<TimeSpan()> localTimeOffset;
    /// The text of a localisation row.
    std::function<std::string(std::string_view key)> localize;
    /// Adds one minute's mana to the player.
    std::function<void()> recoverMana;
    /// Runs the daily reset if the day has changed.
    std::function<void()> checkRemainDay;
};

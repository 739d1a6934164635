// The ids of state machines. Each kind of actor has its own enumeration, and StateID stands for any of them.
#pragma once

#include <type_traits>

enum class UnitStateID {
    None = 0,
    Idle = 1 << 1,
    Stand = 1 << 2,
    Move = 1 << 3,
    Attack = 1 << 4,
    Hit = 1 << 5,
    Equip = 1 << 8,
    Appear = 1 << 25,
    Rebirth = 1 << 27,
    Escape = 1 << 28,
    Die = 1 << 29,
    Dead = 1 << 30,
};

enum class FactoryLineStateID { None = 0, Idle = 2, Move = 4, Behavior = 8 };

/// Compares with enumerators directly: `unit.CurrentStateID() == UnitStateID::Idle`.
class StateID final {
public:
    constexpr StateID() = default;
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr StateID(Enum id) : value(static_cast<int>(id)) {}

    /// For a switch or a mask: `As<UnitStateID>()`, `As<int>()`.
    template <class Enum>
    constexpr Enum As() const {
        return static_cast<Enum>(value);
    }
    constexpr bool operator==(const StateID&) const = default;

private:
    int value = 0;
};

// Looks an enumerator up in a short table of text keys or sprite names.
#pragma once

#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>

template <class Enum>
constexpr std::string_view NameOf(Enum value, std::string_view otherwise,
                                  std::initializer_list<std::pair<std::type_identity_t<Enum>, std::string_view>> rows) {
    for (const auto& [listed, name] : rows) {
        if (listed == value) return name;
    }
    return otherwise;
}

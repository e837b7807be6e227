#pragma once
// Text names of the services' status enums: what the log prints and what a
// person writes in the settings file.
#include <cstddef>
#include <string_view>

namespace platform {

template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

template <typename E, std::size_t N>
constexpr std::string_view NameIn(const EnumName<E> (&names)[N], E value) {
    for (const auto& entry : names) {
        if (entry.value == value) return entry.name;
    }
    return "unknown";
}

template <typename E, std::size_t N>
constexpr bool ParseIn(const EnumName<E> (&names)[N], std::string_view name, E& value) {
    for (const auto& entry : names) {
        if (entry.name == name) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

}  // namespace platform

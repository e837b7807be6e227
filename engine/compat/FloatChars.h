#pragma once
// Shortest round-trip float text and its reading, as std::to_chars and std::from_chars give
// them. The web build's libc++ 13 lacks both for floating point; there they are made from
// snprintf and strtod, with output identical to the native build's (saves written on one read
// the same on the other). The fallback is compiled everywhere so native tests hold it to std.
#include <charconv>
#include <type_traits>

namespace engine {

namespace FloatCharsFallback {
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
}  // namespace FloatCharsFallback

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define HEROFOLD_FLOAT_CHARS_FALLBACK 1
#endif

template <typename Number>
std::to_chars_result ToChars(char* first, char* last, Number value) {
#ifdef HEROFOLD_FLOAT_CHARS_FALLBACK
    if constexpr (std::is_floating_point_v<Number>) {
        return FloatCharsFallback::ToChars(first, last, value);
    } else
#endif
    {
        return std::to_chars(first, last, value);
    }
}

template <typename Number>
std::from_chars_result FromChars(const char* first, const char* last, Number& value) {
#ifdef HEROFOLD_FLOAT_CHARS_FALLBACK
    if constexpr (std::is_floating_point_v<Number>) {
        return FloatCharsFallback::FromChars(first, last, value);
    } else
#endif
    {
        return std::from_chars(first, last, value);
    }
}

}  // namespace engine

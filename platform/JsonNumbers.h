#pragma once
// Whole numbers and times read from the stand-ins' files. nlohmann's get<int>() converts a fraction or
// a number beyond the type by a plain cast, which for a float outside the range is undefined behaviour,
// and a time far enough out overflows when the clock converts it: a file holding 1e300 where a count
// belongs must be refused like any other malformed entry.
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <limits>

namespace platform {

// The value as a T; a json type error when it is not a whole number within T's range.
template <typename T>
T WholeNumber(const nlohmann::json& value) {
    const bool fits =
        (value.is_number_unsigned() && value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())) ||
        (value.is_number_integer() && !value.is_number_unsigned() &&
         value.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
         value.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<T>::max()));
    if (!fits) throw nlohmann::json::type_error::create(302, "not a whole number in range", &value);
    return value.get<T>();
}

template <typename T>
T WholeNumberAt(const nlohmann::json& object, const char* key) {
    return WholeNumber<T>(object.at(key));
}

// Milliseconds that the system clock can hold (about 292 years either side of 1970).
inline std::chrono::milliseconds MillisecondsAt(const nlohmann::json& object, const char* key) {
    constexpr int64_t LIMIT = std::numeric_limits<int64_t>::max() / 1'000'000;
    const int64_t ms = WholeNumberAt<int64_t>(object, key);
    if (ms > LIMIT || ms < -LIMIT) throw nlohmann::json::type_error::create(302, "a time out of range", &object.at(key));
    return std::chrono::milliseconds(ms);
}

}  // namespace platform

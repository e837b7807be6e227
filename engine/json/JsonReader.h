#pragma once
// Reads JSON text (a stored record, a content file) into a tree, reporting
// unreadable text as a message rather than an exception, and reads any JSON
// number (int, fraction, exponent) back as a record's 64-bit int or 32-bit float.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonReader {
public:
    // The tree, or nothing with error saying where and why the text cannot be read.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);

    // A number as an int: fractions are cut toward zero, values beyond the
    // 64-bit range are clamped. Nothing when the value is not a number.
    static std::optional<int64_t> ToInt(const nlohmann::json& value);
    // A number as the nearest float, clamped to the finite range.
    static std::optional<float> ToFloat(const nlohmann::json& value);

    // A record's field, or nullptr when object is not an object or lacks it.
    static const nlohmann::json* Find(const nlohmann::json& object, std::string_view key);
    // A record's field, or fallback when it is missing or holds another kind of value.
    static int64_t GetInt(const nlohmann::json& object, std::string_view key, int64_t fallback);
    static float GetFloat(const nlohmann::json& object, std::string_view key, float fallback);
    static bool GetBool(const nlohmann::json& object, std::string_view key, bool fallback);
    static std::string GetString(const nlohmann::json& object, std::string_view key, std::string_view fallback);
};

}  // namespace engine

/*
 * Parses text into a tree and reads fields and numbers out of it. The field getters share one
 * lookup; the numeric ones then pass the value to a converter, whose empty result becomes the
 * caller's fallback. Whole numbers and fractions take separate paths, since they are clamped and
 * rounded differently.
 */
#include "engine/json/JsonReader.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/compat/FloatChars.h"

namespace engine {
namespace {

// 2^63 is exact as a double, while the largest int64_t, 2^63 - 1, is not, so the limits are tested
// against this.
constexpr double TWO_TO_63 = 9223372036854775808.0;

// The parser reads every fraction as a double. Rounding that double to a float
// is right except when it lies exactly halfway between two floats: then the
// text was the shortest form of one of them (that is how floats are written),
// and the one whose shortest form reads back as this double is the answer.
// (7.038531e-26 is such a text.)
float NearestFloat(double value) {
    // Without the clamp, 1e300 would not give a finite float. NaN must be ruled out by the caller.
    value = std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX));
    const float nearest = static_cast<float>(value);
    if (static_cast<double>(nearest) == value) return nearest;
    const float neighbour = std::nextafter(nearest, value > nearest ? FLT_MAX : -FLT_MAX);
    // The sum and its half are exact in double, so only a real tie gets past this line. 16777217.0
    // is one, between 16777216 and 16777218: the cast picks 16777216, the neighbour's text does
    // not read back as 16777217, and 16777216 stays.
    if ((static_cast<double>(nearest) + static_cast<double>(neighbour)) / 2 != value) return nearest;
    char text[32];
    const char* end = ToChars(text, text + sizeof text, neighbour).ptr;
    double neighbourRead = 0;
    FromChars(text, end, neighbourRead);
    return neighbourRead == value ? neighbour : nearest;
}

}  // namespace

std::optional<nlohmann::json> JsonReader::Parse(std::string_view text, std::string& error) {
    try {
        return nlohmann::json::parse(text.data(), text.data() + text.size());
    } catch (const nlohmann::json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix; keep where and why.
        const std::string_view message = e.what();
        const std::size_t prefixEnd = message.find("] ");
        // Adding 2 to npos would wrap to 1 and cut a character from a message that has no prefix.
        error = prefixEnd == std::string_view::npos ? message : message.substr(prefixEnd + 2);
        return std::nullopt;
    }
}

std::optional<int64_t> JsonReader::ToInt(const nlohmann::json& value) {
    // Comes before the signed test, which is true for unsigned numbers too; read as signed, 2^63
    // would turn negative instead of being clamped.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        return number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? std::numeric_limits<int64_t>::max()
                   : static_cast<int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<int64_t>();
    if (!value.is_number_float()) return std::nullopt;
    const double number = std::trunc(value.get<double>());
    if (std::isnan(number)) return std::nullopt;
    // The cast below is undefined outside the int64_t range, so infinities and huge values are
    // settled here; -2.7 arrives as -2 and passes.
    if (number >= TWO_TO_63) return std::numeric_limits<int64_t>::max();
    if (number <= -TWO_TO_63) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(number);
}

std::optional<float> JsonReader::ToFloat(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return static_cast<float>(value.get<uint64_t>());
    if (value.is_number_integer()) return static_cast<float>(value.get<int64_t>());
    if (!value.is_number_float() || std::isnan(value.get<double>())) return std::nullopt;
    return NearestFloat(value.get<double>());
}

const nlohmann::json* JsonReader::Find(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    // The returned pointer leads into the caller's tree and lasts no longer than the field does.
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

int64_t JsonReader::GetInt(const nlohmann::json& object, std::string_view key, int64_t fallback) {
    const nlohmann::json* field = Find(object, key);
    return field ? ToInt(*field).value_or(fallback) : fallback;
}

float JsonReader::GetFloat(const nlohmann::json& object, std::string_view key, float fallback) {
    const nlohmann::json* field = Find(object, key);
    return field ? ToFloat(*field).value_or(fallback) : fallback;
}

bool JsonReader::GetBool(const nlohmann::json& object, std::string_view key, bool fallback) {
    const nlohmann::json* field = Find(object, key);
    // Kinds are not converted: 1 or "true" gives the fallback.
    return field && field->is_boolean() ? field->get<bool>() : fallback;
}

std::string JsonReader::GetString(const nlohmann::json& object, std::string_view key, std::string_view fallback) {
    const nlohmann::json* field = Find(object, key);
    return field && field->is_string() ? field->get<std::string>() : std::string(fallback);
}

}  // namespace engine

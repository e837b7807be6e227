/*
 * Converts JSON fields to typed values without throwing for bad content: each problem goes into
 * the caller's list and the read returns a zero or fallback value. Typed reads go through Lookup,
 * which notes the field as asked for; a value of the right type and range is then noted as valid.
 * Callers read all fields first, use IsValid before judging a value, and call RejectUnknownFields
 * last.
 */
#include "game/content/EntryReader.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

// What was found instead, short enough for one line.
std::string Shown(const nlohmann::json& value) {
    // Arrays and objects are named by type only, as their full dump could run to many lines' worth
    // of text.
    if (value.is_structured()) return std::string("an ") + value.type_name();
    return value.dump();
}

}  // namespace

std::string EntryReader::Context(std::string_view displayName, std::size_t index,
                                 const nlohmann::json& entry) {
    std::string context = std::string(displayName) + ": entry " + std::to_string(index);
    // Looking up a name is meaningful only on an object; other entries are identified by index
    // alone.
    if (entry.is_object()) {
        const auto name = entry.find("Name");
        if (name != entry.end() && name->is_string()) context += " (\"" + name->get<std::string>() + "\")";
    }
    return context;
}

// Keeps references to the entry and the problem list, so both must outlive the reader.
EntryReader::EntryReader(const nlohmann::json& entry, std::string context, std::vector<std::string>& problems)
    : entry_(entry), context_(std::move(context)), problems_(problems) {
    if (!entry_.is_object()) Report("expected an object, got " + Shown(entry_));
}

void EntryReader::Report(const std::string& problem) { problems_.push_back(context_ + ": " + problem); }

// Does not mark the field as read: one that is only tested here is still reported as unknown.
bool EntryReader::Has(std::string_view field) const {
    return entry_.is_object() && entry_.find(field) != entry_.end();
}

const nlohmann::json* EntryReader::Lookup(std::string_view field, bool required) {
    if (!entry_.is_object()) return nullptr;
    // Marked before the search, so a field with a wrong value is reported for that alone and not
    // as unknown too.
    read_.emplace(field);
    const auto found = entry_.find(field);
    if (found == entry_.end()) {
        if (required) Report("missing \"" + std::string(field) + "\"");
        return nullptr;
    }
    return &*found;
}

std::optional<int64_t> EntryReader::ReadInteger(std::string_view field, bool required, bool wide) {
    const nlohmann::json* value = Lookup(field, required);
    if (!value) return std::nullopt;
    const int64_t low = wide ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int32_t>::min();
    const int64_t high = wide ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int32_t>::max();
    // The parser stores non-negative integers as unsigned, so these are compared as unsigned;
    // converting first could turn a value above the int64 maximum negative. For example,
    // 3000000000 passes as 64-bit but exceeds the 32-bit limit of 2147483647. A number written as
    // 5.0 is a float and is refused.
    const bool fits =
        value->is_number_integer() &&
        (value->is_number_unsigned() ? value->get<uint64_t>() <= static_cast<uint64_t>(high)
                                     : value->get<int64_t>() >= low && value->get<int64_t>() <= high);
    if (!fits) {
        Report("\"" + std::string(field) + "\" must be a " + (wide ? "64" : "32") + "-bit integer, got " +
               Shown(*value));
        return std::nullopt;
    }
    valid_.emplace(field);
    return value->is_number_unsigned() ? static_cast<int64_t>(value->get<uint64_t>()) : value->get<int64_t>();
}

std::optional<float> EntryReader::ReadFloat(std::string_view field, bool required) {
    const nlohmann::json* value = Lookup(field, required);
    if (!value) return std::nullopt;
    // Whole numbers are accepted too. The range test keeps a value such as 1e39, which a double
    // holds but a float cannot, from reaching the cast below.
    if (!value->is_number() || std::abs(value->get<double>()) > std::numeric_limits<float>::max()) {
        Report("\"" + std::string(field) + "\" must be a number, got " + Shown(*value));
        return std::nullopt;
    }
    valid_.emplace(field);
    return static_cast<float>(value->get<double>());
}

std::optional<bool> EntryReader::ReadBool(std::string_view field, bool required) {
    const nlohmann::json* value = Lookup(field, required);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) {
        Report("\"" + std::string(field) + "\" must be true or false, got " + Shown(*value));
        return std::nullopt;
    }
    valid_.emplace(field);
    return value->get<bool>();
}

int64_t EntryReader::Int64(std::string_view field) { return ReadInteger(field, true, true).value_or(0); }

int32_t EntryReader::Int32(std::string_view field) {
    // The narrowing loses nothing, because ReadInteger has already refused values outside 32 bits.
    return static_cast<int32_t>(ReadInteger(field, true, false).value_or(0));
}

float EntryReader::Float(std::string_view field) { return ReadFloat(field, true).value_or(0.0f); }

bool EntryReader::Bool(std::string_view field) { return ReadBool(field, true).value_or(false); }

std::string EntryReader::String(std::string_view field) {
    const nlohmann::json* value = Lookup(field, true);
    if (!value) return {};
    // The type is tested first because get_ref throws on a value that is not a string.
    if (!value->is_string() || value->get_ref<const std::string&>().empty()) {
        Report("\"" + std::string(field) + "\" must be a non-empty text, got " + Shown(*value));
        return {};
    }
    valid_.emplace(field);
    return value->get<std::string>();
}

// A present but wrong value also yields the fallback, after being reported. IsValid is false in
// that case and when the field is absent.
int64_t EntryReader::Int64Or(std::string_view field, int64_t fallback) {
    return ReadInteger(field, false, true).value_or(fallback);
}

int32_t EntryReader::Int32Or(std::string_view field, int32_t fallback) {
    return static_cast<int32_t>(ReadInteger(field, false, false).value_or(fallback));
}

float EntryReader::FloatOr(std::string_view field, float fallback) {
    return ReadFloat(field, false).value_or(fallback);
}

bool EntryReader::BoolOr(std::string_view field, bool fallback) {
    return ReadBool(field, false).value_or(fallback);
}

// Must follow every read, optional ones included, since a field not yet asked for counts as
// unknown.
void EntryReader::RejectUnknownFields() {
    // The constructor has already reported a non-object; iterating an array here would report its
    // indices as field names.
    if (!entry_.is_object()) return;
    for (const auto& [key, value] : entry_.items()) {
        if (!read_.contains(key)) Report("unknown field \"" + key + "\"");
    }
}

}  // namespace game

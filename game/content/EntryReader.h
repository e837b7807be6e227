#pragma once
// Reads the fields of one entry of a content file and collects what is wrong with it, each problem
// prefixed with the file and the entry. Fields that were never read are reported as unknown, so a
// misspelt field name is an error instead of a silently defaulted value.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class EntryReader {
public:
    // Names an entry for messages: 'content/heroes.json: entry 7 ("HERO_KNIGHT")', by its "Name".
    static std::string Context(std::string_view displayName, std::size_t index, const nlohmann::json& entry);

    EntryReader(const nlohmann::json& entry, std::string context, std::vector<std::string>& problems);

    // Whether the entry is an object at all; when not, this is already reported and every read fails.
    bool IsObject() const { return entry_.is_object(); }

    // Required fields: a missing field or a wrong type is reported and the zero value returned.
    int64_t Int64(std::string_view field);
    int32_t Int32(std::string_view field);
    float Float(std::string_view field);
    bool Bool(std::string_view field);
    std::string String(std::string_view field);  // must also not be empty

    // Optional fields: the fallback when absent; a present field of the wrong type is still reported.
    int64_t Int64Or(std::string_view field, int64_t fallback);
    int32_t Int32Or(std::string_view field, int32_t fallback);
    float FloatOr(std::string_view field, float fallback);
    bool BoolOr(std::string_view field, bool fallback);

    // A required text that must be one of the given names; parse turns the text into the value.
    template <typename Enum, typename Parse>
    Enum Enumeration(std::string_view field, Parse parse, std::string_view allowedNames) {
        const std::string text = String(field);
        if (text.empty()) return Enum{};
        if (const std::optional<Enum> value = parse(text)) return *value;
        valid_.erase(valid_.find(field));
        Report("\"" + std::string(field) + "\" is \"" + text + "\", expected one of " +
               std::string(allowedNames));
        return Enum{};
    }

    bool Has(std::string_view field) const;
    // Whether the field was read with a value of the right type, so that checks on the value apply.
    bool IsValid(std::string_view field) const { return valid_.contains(field); }
    // Adds a problem about this entry.
    void Report(const std::string& problem);
    // Reports every field that no read asked for.
    void RejectUnknownFields();

private:
    const nlohmann::json* Lookup(std::string_view field, bool required);
    std::optional<int64_t> ReadInteger(std::string_view field, bool required, bool wide);
    std::optional<float> ReadFloat(std::string_view field, bool required);
    std::optional<bool> ReadBool(std::string_view field, bool required);

    const nlohmann::json& entry_;
    std::string context_;
    std::vector<std::string>& problems_;
    std::set<std::string, std::less<>> read_;
    std::set<std::string, std::less<>> valid_;
};

}  // namespace game

/*
 * Turns the language file into a table in two stages: Read loads the text and has it parsed as
 * JSON, then Parse checks the document entry by entry and fills the table. The failures checked
 * here come back in the result's error, each starting with the display name, so the caller decides
 * how to report them.
 */
#include "game/locale/LangFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/json/JsonReader.h"

namespace game {
namespace {

std::string Problem(std::string_view displayName, std::string_view what) {
    return std::string(displayName) + ": " + std::string(what);
}

// Names an entry by its index and, when it has one, its key.
std::string EntryName(std::size_t index, const nlohmann::json& item) {
    std::string name = "entry " + std::to_string(index);
    // This runs before the entry is checked, so it has to cope with an item that is no object or
    // has no text key; then the index, counted from 0, stands alone.
    if (item.is_object()) {
        const auto key = item.find("key");
        if (key != item.end() && key->is_string()) name += " (\"" + key->get<std::string>() + "\")";
    }
    return name;
}

}  // namespace

LangFileResult LangFile::Read(const std::filesystem::path& path, std::string_view displayName) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {{}, Problem(displayName, "cannot open " + path.string())};
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const std::optional<nlohmann::json> document = engine::JsonReader::Parse(text.str(), error);
    // The parser's message says where: "... at line 3, column 14: ...".
    if (!document) return {{}, Problem(displayName, "not valid JSON: " + error)};
    return Parse(*document, displayName);
}

LangFileResult LangFile::Parse(const nlohmann::json& document, std::string_view displayName) {
    LangFileResult result;
    // The object test comes first because find works only on objects; for anything else the end
    // iterator fills in and the condition below rejects the document before looking at it.
    const auto items = document.is_object() ? document.find("langItems") : document.end();
    if (!document.is_object() || items == document.end() || !items->is_array()) {
        result.error = Problem(displayName, "expected an object with the array \"langItems\"");
        return result;
    }
    for (std::size_t index = 0; index < items->size(); ++index) {
        const nlohmann::json& item = (*items)[index];
        const std::string entry = EntryName(index, item);
        if (!item.is_object()) {
            result.error = Problem(displayName, entry + ": expected an object");
            return result;
        }
        // All three members must be texts before the get calls below, which throw on another type.
        for (const char* member : {"key", "ko", "en"}) {
            const auto found = item.find(member);
            if (found == item.end() || !found->is_string()) {
                result.error = Problem(displayName, entry + ": \"" + member + "\" must be a text");
                return result;
            }
        }
        // A repeated key keeps its first texts and ends the reading: if entries 0 and 2 share a
        // key, entries 0 and 1 stay in the table and entry 3 is not reached.
        if (!result.table.Add(item["key"].get<std::string>(), item["ko"].get<std::string>(),
                              item["en"].get<std::string>())) {
            result.error = Problem(displayName, entry + ": the key appears twice");
            return result;
        }
    }
    return result;
}

}  // namespace game

#pragma once
// Reads the language file "Lang": {"langItems": [{"key": ..., "ko": ..., "en": ...}, ...]}. Other
// members are ignored. Reading stops at the first bad entry (a duplicate key, a missing or non-text
// member); the entries before it stay in the table, so the game still shows what could be read.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "game/locale/LangTable.h"

namespace game {

struct LangFileResult {
    LangTable table;
    std::string error;  // empty when the whole file was read; otherwise names the file and the entry

    bool Ok() const { return error.empty(); }
};

class LangFile {
public:
    static constexpr const char* FILE_NAME = "Lang.json";

    // Reads and parses a language file; a missing file or bad JSON gives an empty table and an error.
    static LangFileResult Read(const std::filesystem::path& path, std::string_view displayName);
    // Fills a table from a parsed document; displayName prefixes the error.
    static LangFileResult Parse(const nlohmann::json& document, std::string_view displayName);
};

}  // namespace game

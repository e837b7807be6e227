/*
 * Turns a content file into parsed JSON and checks its outer shape. Failures to open, parse or
 * match that shape all leave as ContentError, with the display name at the front of each problem,
 * so callers handle a single exception type.
 */
#include "game/content/ContentFile.h"

#include <fstream>
#include <sstream>

#include "game/content/ContentError.h"

namespace game {
namespace {

// nlohmann's messages begin with "[json.exception.parse_error.101] "; the rest is what an author needs.
std::string WithoutExceptionTag(const std::string& message) {
    // Skips the bracket and the space after it: "[json.exception.parse_error.101] parse error"
    // becomes "parse error". Text without the tag is returned whole.
    const auto tagEnd = message.find("] ");
    return message.starts_with("[json.exception.") && tagEnd != std::string::npos ? message.substr(tagEnd + 2)
                                                                                  : message;
}

}  // namespace

std::string ContentFile::DisplayName(const std::filesystem::path& folder, std::string_view fileName) {
    std::filesystem::path shown = folder.filename();
    if (shown.empty()) shown = folder.parent_path().filename();  // a folder given with a trailing slash
    // generic_string writes forward slashes on every platform, so messages look the same
    // everywhere.
    return (shown / fileName).generic_string();
}

nlohmann::json ContentFile::Read(const std::filesystem::path& folder, std::string_view fileName) {
    const std::string name = DisplayName(folder, fileName);
    const std::filesystem::path path = folder / fileName;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError({name + ": file not found (looked for " + path.string() + ")"});
    std::stringstream text;
    text << file.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& error) {  // a syntax error, or a number out of range
        throw ContentError({name + ": invalid JSON: " + WithoutExceptionTag(error.what())});
    }
}

const nlohmann::json& ContentFile::CatalogArray(const nlohmann::json& document, std::string_view member,
                                                std::string_view displayName) {
    const std::string prefix = std::string(displayName) + ": ";
    // Thrown at once, since the member checks below need an object.
    if (!document.is_object()) {
        throw ContentError({prefix + "expected an object with the array \"" + std::string(member) + "\""});
    }
    std::vector<std::string> problems;
    // Unknown members are collected before the wanted one is looked up, so a misspelt "heros" is
    // reported both as unknown and as a missing "heroes".
    for (const auto& [key, value] : document.items()) {
        if (key != member) problems.push_back(prefix + "unknown member \"" + key + "\"");
    }
    const auto found = document.find(member);
    if (found == document.end()) {
        problems.push_back(prefix + "missing \"" + std::string(member) + "\"");
    } else if (!found->is_array()) {
        problems.push_back(prefix + "\"" + std::string(member) + "\" must be an array");
    }
    if (!problems.empty()) throw ContentError(std::move(problems));
    // This refers into the document, which the caller must keep alive while using the array.
    return *found;
}

}  // namespace game

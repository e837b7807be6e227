#pragma once
// Opening one content file: finds it in the content folder and parses its JSON, or throws a
// ContentError that names the file.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

class ContentFile {
public:
    // The name that messages use: the folder's own name and the file, e.g. "content/heroes.json".
    static std::string DisplayName(const std::filesystem::path& folder, std::string_view fileName);

    static nlohmann::json Read(const std::filesystem::path& folder, std::string_view fileName);

    // The array member of a catalog file's top-level object ({"heroes": [...]}); anything else in the
    // top level is refused, so a misspelt member is caught.
    static const nlohmann::json& CatalogArray(const nlohmann::json& document, std::string_view member,
                                              std::string_view displayName);
};

}  // namespace game

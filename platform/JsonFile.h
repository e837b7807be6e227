#pragma once
// One JSON document in one file of the player's data folder. A save writes a
// temporary file beside the old one and renames it over, so a crash leaves the
// old document or the new one, never half of one. A file that is not readable
// as the document it should be is logged and renamed aside, so that the next
// save cannot overwrite what a person may still want to look at.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

class JsonFile {
public:
    explicit JsonFile(std::filesystem::path path);

    // The stored document; nothing when the file is missing, or unreadable
    // (then it has been set aside).
    std::optional<nlohmann::json> Load() const;
    // False, and logged, when the document could not be written.
    bool Save(const nlohmann::json& document) const;
    // For a document that parsed but is not of the expected shape.
    void SetAside(std::string_view reason) const;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform

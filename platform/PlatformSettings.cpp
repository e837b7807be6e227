/*
 * Looks up one named section of the settings file and returns a copy of it. Where there is none to
 * return, the result is an empty object, so callers can search it for keys without a check.
 */
#include "platform/PlatformSettings.h"

#include <fstream>

namespace platform {

nlohmann::json PlatformSettings::Section(const std::filesystem::path& dataFolder,
                                         std::string_view name) {
    const auto path = dataFolder / FILE_NAME;
    std::ifstream in(path);
    if (!in) return nlohmann::json::object();
    const auto document = nlohmann::json::parse(in, nullptr, false);
    // A discarded parse result is not an object either, so bad syntax and a top-level array both
    // end here.
    if (!document.is_object()) {
        engine::Log::Error(path.string() + " is not a JSON object; no failures are set");
        return nlohmann::json::object();
    }
    const auto section = document.find(name);
    if (section == document.end()) return nlohmann::json::object();
    if (!section->is_object()) {
        engine::Log::Error(path.string() + ": \"" + std::string(name) + "\" is not an object");
        return nlohmann::json::object();
    }
    return *section;
}

}  // namespace platform

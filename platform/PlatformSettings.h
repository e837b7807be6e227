#pragma once
// The hand-editable file "platform-settings.json" in the player's data folder,
// where a person can tell the stand-in services to fail. Each service reads its
// own section when it is created; the keys are listed in each service's
// failures header. A missing file means no failures.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"

namespace platform {

class PlatformSettings {
public:
    static constexpr const char* FILE_NAME = "platform-settings.json";

    // The named section, or an empty object when the file or section is missing
    // or unreadable (logged; the file is the person's, so it is left alone).
    static nlohmann::json Section(const std::filesystem::path& dataFolder, std::string_view name);

    // Sets value from section[key] when present: a bool, or a status by its
    // name; anything else is logged and the value kept. True when it was set.
    template <typename T>
    static bool Read(const nlohmann::json& section, const char* key, T& value) {
        const auto found = section.find(key);
        if (found == section.end()) return false;
        if constexpr (std::is_same_v<T, bool>) {
            if (found->is_boolean()) {
                value = found->template get<bool>();
                return true;
            }
        } else {
            if (found->is_string() && Parse(found->template get<std::string>(), value)) return true;
        }
        engine::Log::Error(std::string(FILE_NAME) + ": ignoring unknown value " + found->dump() +
                           " of \"" + key + "\"");
        return false;
    }
};

}  // namespace platform

/*
 * Reads the two review codes from the "review" section; one whose key is missing or whose value is
 * unknown keeps its NoError default.
 */
#include "platform/ReviewFailures.h"

#include "platform/PlatformSettings.h"

namespace platform {

ReviewFailures ReviewFailures::FromSettings(const std::filesystem::path& dataFolder) {
    const auto section = PlatformSettings::Section(dataFolder, "review");
    ReviewFailures failures;
    PlatformSettings::Read(section, "request", failures.request);
    PlatformSettings::Read(section, "launch", failures.launch);
    return failures;
}

}  // namespace platform

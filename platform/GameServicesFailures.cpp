/*
 * Builds the failure answers by reading six keys of one settings section over a default struct, so
 * a missing or unknown value stays at Success. The field's type picks the accepted names:
 * SignInStatus for signIn, RequestStatus for the rest.
 */
#include "platform/GameServicesFailures.h"

#include "platform/PlatformSettings.h"

namespace platform {

GameServicesFailures GameServicesFailures::FromSettings(const std::filesystem::path& dataFolder) {
    const auto section = PlatformSettings::Section(dataFolder, "gameServices");
    GameServicesFailures failures;
    PlatformSettings::Read(section, "signIn", failures.signIn);
    PlatformSettings::Read(section, "report", failures.report);
    PlatformSettings::Read(section, "load", failures.load);
    PlatformSettings::Read(section, "open", failures.open);
    PlatformSettings::Read(section, "commit", failures.commit);
    PlatformSettings::Read(section, "read", failures.read);
    return failures;
}

}  // namespace platform

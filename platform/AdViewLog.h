#pragma once
// How often each ad unit of a stand-in network was shown and how the views
// ended, kept in "rewarded-ads-<network>.json", as a network's own reports
// would count them.
#include <filesystem>
#include <map>
#include <string>

#include "platform/AdStatus.h"
#include "platform/JsonFile.h"

namespace platform {

struct AdViewCounts {
    int shown = 0;
    int completed = 0;
    int skipped = 0;
    int failed = 0;
};

class AdViewLog {
public:
    AdViewLog(const std::filesystem::path& dataFolder, const std::string& network);

    void RecordShown(const std::string& adUnit);
    // Completed, Skipped or Failed.
    void RecordEnd(const std::string& adUnit, AdShowOutcome outcome);
    AdViewCounts Counts(const std::string& adUnit) const;

private:
    void Save() const;

    JsonFile file_;
    std::map<std::string, AdViewCounts> counts_;
};

}  // namespace platform

/*
 * Keeps view counts per ad unit in memory and mirrors them to a JSON file. The constructor loads
 * earlier counts, and each record call changes one unit and writes the whole file again. A view's
 * start and end are recorded by separate calls, so shown can exceed the sum of the ends.
 */
#include "platform/AdViewLog.h"

#include <nlohmann/json.hpp>

#include "platform/JsonNumbers.h"

namespace platform {

AdViewLog::AdViewLog(const std::filesystem::path& dataFolder, const std::string& network)
    : file_(dataFolder / ("rewarded-ads-" + network + ".json")) {
    const auto document = file_.Load();
    if (!document) return;
    try {
        // Filled apart from counts_, so a JSON error halfway through leaves the log empty instead
        // of half loaded.
        std::map<std::string, AdViewCounts> counts;
        for (const auto& [adUnit, entry] : document->at("adUnits").items()) {
            counts[adUnit] = {WholeNumberAt<int>(entry, "shown"), WholeNumberAt<int>(entry, "completed"),
                              WholeNumberAt<int>(entry, "skipped"), WholeNumberAt<int>(entry, "failed")};
        }
        counts_ = std::move(counts);
    } catch (const nlohmann::json::exception&) {
        file_.SetAside("is not an ad view log");
    }
}

void AdViewLog::RecordShown(const std::string& adUnit) {
    ++counts_[adUnit].shown;
    Save();
}

void AdViewLog::RecordEnd(const std::string& adUnit, AdShowOutcome outcome) {
    // A unit not seen before starts here with zeros. NotReady raises no count, yet the file is
    // still saved.
    AdViewCounts& counts = counts_[adUnit];
    if (outcome == AdShowOutcome::Completed) ++counts.completed;
    if (outcome == AdShowOutcome::Skipped) ++counts.skipped;
    if (outcome == AdShowOutcome::Failed) ++counts.failed;
    Save();
}

AdViewCounts AdViewLog::Counts(const std::string& adUnit) const {
    // find is used because operator[] would add an entry for a unit that was merely asked about.
    const auto found = counts_.find(adUnit);
    return found == counts_.end() ? AdViewCounts{} : found->second;
}

void AdViewLog::Save() const {
    // Begun as an object so that an empty log is written as {} and not null.
    nlohmann::json adUnits = nlohmann::json::object();
    for (const auto& [adUnit, counts] : counts_) {
        adUnits[adUnit] = {{"shown", counts.shown},
                           {"completed", counts.completed},
                           {"skipped", counts.skipped},
                           {"failed", counts.failed}};
    }
    file_.Save({{"adUnits", adUnits}});
}

}  // namespace platform

#pragma once
// Reads the version published on the app's store listing page and, when it is not the running
// version, raises OnNeedToUpdate. The check starts when the object is created and runs once; a page
// that cannot be fetched or shows no version counts as up to date, quietly (an error line in the log).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class WebRequest;
}

namespace game {

class VersionChecker : public engine::Component {
public:
    // Store pages run to a megabyte or two; much more is not a store page.
    static constexpr std::size_t MAX_PAGE_BYTES = 8 * 1024 * 1024;

    VersionChecker();
    ~VersionChecker() override;

    // Raised when the store has another version.
    std::function<void()> OnNeedToUpdate;

    // Set in the scene: the page address before the identifier, the identifier and the running version.
    std::string pageAddress;
    std::string appIdentifier;
    std::string appVersion;

    // A routine that fetches the page and calls action with true when the app is up to date.
    engine::Routine IsUpToDate(std::function<void(bool)> action);

    // The store version on the page: the first <span class="htlgb"> whose whole content is as many
    // dot-separated numbers as appVersion has; nothing when there is none.
    static std::optional<std::string> FindStoreVersion(std::string_view page, std::string_view appVersion);

    bool IsChecking() const { return check_.IsRunning(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::WebRequest> request_;
    engine::RoutineHandle check_;
};

}  // namespace game

#pragma once
// The stand-in game services' sheets: the sign-in sheet (sign in as the device's player, or cancel)
// and the services' own screens, which list the leaderboards with the player's best scores or the
// achievements with their state. A screen asks the services for its list when it opens and shows
// "loading" until the list arrives.
#include <optional>
#include <vector>

#include "game/services/StandInSheetSource.h"
#include "platform/GameServicesTypes.h"
#include "platform/RequestStatus.h"

namespace platform {
class StandInGameServices;
}

namespace game {

class GameServicesSheetSource : public StandInSheetSource {
public:
    explicit GameServicesSheetSource(platform::StandInGameServices& services);
    ~GameServicesSheetSource() override;

    std::optional<StandInSheetView> Pending() override;

private:
    StandInSheetView SignInSheet(const platform::SignInRequest& request) const;
    StandInSheetView ScreenSheet(const platform::ScreenRequest& screen);
    void RequestList(const platform::ScreenRequest& screen);

    // What a screen's list holds once it has arrived; shared with the services' answers.
    struct Lists {
        bool arrived = false;
        platform::RequestStatus status = platform::RequestStatus::Success;
        std::vector<platform::LeaderboardEntry> leaderboards;
        std::vector<platform::AchievementEntry> achievements;
    };

    platform::StandInGameServices& services_;
    std::optional<platform::ScreenRequest> listedScreen_;  // the screen whose list was asked for
    std::shared_ptr<Lists> lists_;
};

}  // namespace game

/*
 * Turns the ad network's pending view into the sheet to show at this moment. Each call of Pending
 * works out the time left afresh, so it has to be called again for the countdown to move. The
 * network learns how the view ended only from the sheet's button, Skip or Close.
 */
#include "game/services/AdSheetSource.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "game/locale/LanguageManager.h"
#include "game/services/ServicesArt.h"
#include "platform/StandInAdNetwork.h"

namespace game {

namespace {

using engine::Theme;

}  // namespace

std::optional<StandInSheetView> AdSheetSource::Pending() {
    const auto& pending = network_.PendingView();
    if (!pending) return std::nullopt;
    // A new number means another view, so the clock restarts; it runs from the first call that
    // sees the view.
    if (pending->number != viewNumber_) {
        viewNumber_ = pending->number;
        startedAt_ = engine::Time::TimeSinceStart();
    }
    const double left = VIEW_SECONDS - (engine::Time::TimeSinceStart() - startedAt_);

    StandInSheetView view;
    view.fullScreen = true;
    view.icon = ServicesArt::Play();
    view.title = pending->testMode ? LanguageManager::Pick("테스트 광고", "Test Ad")
                                   : LanguageManager::Pick("광고", "Advertisement");
    platform::StandInAdNetwork& network = network_;
    if (left > 0) {
        // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; 0 is never shown.
        const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
        view.message =
            LanguageManager::Pick(seconds + "초 후에 보상을 받습니다", "Reward in " + seconds + " s");
        view.buttons.push_back({LanguageManager::Pick("건너뛰기", "Skip"), Theme::ButtonStyle::Neutral,
                                [&network] { network.SkipView(); }});
    } else {
        view.message = LanguageManager::Pick("보상을 받았습니다! 광고를 닫아 주세요.",
                                             "Reward earned! You can close the ad.");
        view.buttons.push_back({LanguageManager::Pick("닫기", "Close"), Theme::ButtonStyle::Primary,
                                [&network] { network.CompleteView(); }});
    }
    return view;
}

}  // namespace game

/*
 * Turns whatever the services are waiting on into the description of one sheet: the sign-in sheet
 * first, else the open screen, else nothing. A description is built anew on each call from the
 * services' current state, and its buttons call straight back into the services. Between calls
 * only the screen's list is kept: it is asked for when the pending screen changes, filled in by
 * the services' answer and read by the builds that follow.
 */
#include "game/services/GameServicesSheetSource.h"

#include <memory>
#include <string>

#include "game/locale/LanguageManager.h"
#include "game/save/GameServicesIds.h"
#include "game/services/ServicesArt.h"
#include "game/ui/NumberFormat.h"
#include "platform/StandInGameServices.h"

namespace game {

namespace {

using engine::Theme;
using Kind = platform::ScreenRequest::Kind;

// The sheets also show where no language manager was built (a bare test scene): then in English.
std::string NameOf(const std::string& id, const std::string& fallback) {
    // An id that the game's own table lacks keeps the caller's fallback, so its row still has a
    // name.
    const GameServicesIds::Entry* entry = GameServicesIds::Find(id);
    return entry ? LanguageManager::Pick(entry->ko, entry->en) : fallback;
}

std::string DescriptionOf(const std::string& id) {
    const GameServicesIds::Entry* entry = GameServicesIds::Find(id);
    return entry ? LanguageManager::Pick(entry->koDescription, entry->enDescription) : std::string();
}

// The kind alone is not enough: going from one leaderboard straight to another must count as a new
// screen.
bool SameScreen(const platform::ScreenRequest& a, const platform::ScreenRequest& b) {
    return a.kind == b.kind && a.leaderboardId == b.leaderboardId;
}

}  // namespace

GameServicesSheetSource::GameServicesSheetSource(platform::StandInGameServices& services) : services_(services) {}

GameServicesSheetSource::~GameServicesSheetSource() = default;

std::optional<StandInSheetView> GameServicesSheetSource::Pending() {
    // Sign-in goes before a screen and leaves listedScreen_ untouched, so a list already asked for
    // is still used once the sign-in is over.
    if (const std::optional<platform::SignInRequest> request = services_.PendingSignIn()) return SignInSheet(*request);
    const std::optional<platform::ScreenRequest>& screen = services_.PendingScreen();
    if (!screen) {
        // Forgetting the screen here makes the next opening ask for a new list, even when it is
        // the same screen again.
        listedScreen_.reset();
        return std::nullopt;
    }
    // This must come before ScreenSheet, which reads lists_ without a null check.
    if (!listedScreen_ || !SameScreen(*listedScreen_, *screen)) RequestList(*screen);
    return ScreenSheet(*screen);
}

StandInSheetView GameServicesSheetSource::SignInSheet(const platform::SignInRequest& request) const {
    StandInSheetView view;
    view.icon = ServicesArt::Player();
    view.title = LanguageManager::Pick("게임 서비스 로그인", "Sign in to Game Services");
    view.message = LanguageManager::Pick(
        "<color=#3F9BF2>" + request.playerName +
            "</color> 계정으로 로그인하면 게임을 Cloud에 저장하고 순위표와 업적을 볼 수 있습니다.",
        "Sign in as <color=#3F9BF2>" + request.playerName +
            "</color> to save your game to the cloud and see the leaderboards and achievements.");
    // The buttons capture the services and not this source, so a click needs only the services to
    // be alive.
    platform::StandInGameServices& services = services_;
    view.buttons.push_back({LanguageManager::Pick("취소", "Cancel"), Theme::ButtonStyle::Neutral,
                            [&services] { services.CancelSignIn(); }});
    view.buttons.push_back({LanguageManager::Pick("로그인", "Sign in"), Theme::ButtonStyle::Primary,
                            [&services] { services.CompleteSignIn(); }});
    return view;
}

void GameServicesSheetSource::RequestList(const platform::ScreenRequest& screen) {
    // The screen and the holder are both in place before the services are asked, so an answer
    // given within the call itself is kept.
    listedScreen_ = screen;
    // A fresh holder each time, so a late answer for an earlier screen lands where nobody looks.
    lists_ = std::make_shared<Lists>();
    // Held weakly by the answers: replacing lists_ or destroying this source frees the holder, and
    // a late answer then finds nothing to lock.
    std::weak_ptr<Lists> holder = lists_;
    if (screen.kind == Kind::Achievements) {
        services_.LoadAchievements([holder](platform::RequestStatus status, const std::vector<platform::AchievementEntry>& list) {
            // The values follow the field order of Lists. A failed answer sets arrived as well,
            // which is how ScreenSheet tells a failure from a list still loading.
            if (auto lists = holder.lock()) *lists = {true, status, {}, list};
        });
    } else {
        services_.LoadLeaderboards([holder](platform::RequestStatus status, const std::vector<platform::LeaderboardEntry>& list) {
            if (auto lists = holder.lock()) *lists = {true, status, list, {}};
        });
    }
}

StandInSheetView GameServicesSheetSource::ScreenSheet(const platform::ScreenRequest& screen) {
    StandInSheetView view;
    const bool achievements = screen.kind == Kind::Achievements;
    view.icon = achievements ? ServicesArt::Medal() : ServicesArt::Podium();
    view.title = achievements                       ? LanguageManager::Pick("업적", "Achievements")
                 : screen.kind == Kind::Leaderboard ? NameOf(screen.leaderboardId, screen.leaderboardId)
                                                    : LanguageManager::Pick("순위표", "Leaderboards");
    platform::StandInGameServices& services = services_;
    view.buttons.push_back({LanguageManager::Pick("닫기", "Close"), Theme::ButtonStyle::Secondary,
                            [&services] { services.CloseScreen(); }});

    // Both early returns come after the Close button was added, so the player can leave a loading
    // or failed screen.
    if (!lists_->arrived) {
        view.message = LanguageManager::Pick("불러오는 중...", "Loading...");
        return view;
    }
    if (lists_->status != platform::RequestStatus::Success) {
        view.message = LanguageManager::Pick("목록을 불러오지 못했습니다.", "The list could not be loaded.");
        return view;
    }
    const std::string player = services_.PlayerName();
    if (achievements) {
        int unlocked = 0;
        for (const platform::AchievementEntry& entry : lists_->achievements) {
            unlocked += entry.unlocked ? 1 : 0;
            view.rows.push_back({NameOf(entry.id, entry.title), DescriptionOf(entry.id),
                                 entry.unlocked ? LanguageManager::Pick("달성", "Unlocked")
                                                : LanguageManager::Pick("잠김", "Locked"),
                                 entry.unlocked});
        }
        // The total is the number of entries the services returned: 2 unlocked of 5 reads
        // "Unlocked 2 / 5".
        view.message = LanguageManager::Pick(player + " · 달성 ", player + " · Unlocked ") +
                       std::to_string(unlocked) + " / " + std::to_string(lists_->achievements.size());
        return view;
    }
    view.message = LanguageManager::Pick(player + "의 최고 기록", "Best scores of " + player);
    for (const platform::LeaderboardEntry& entry : lists_->leaderboards) {
        // The services return all their leaderboards even for a single one's screen, so the others
        // are dropped here; an id not in the list leaves the sheet without rows.
        if (screen.kind == Kind::Leaderboard && entry.id != screen.leaderboardId) continue;
        // A board without a best score shows "-" and an unset flag; a score of zero counts as a
        // score.
        view.rows.push_back({NameOf(entry.id, entry.title), std::string(),
                             entry.bestScore ? NumberFormat::N0(*entry.bestScore) : std::string("-"),
                             entry.bestScore.has_value()});
    }
    return view;
}

}  // namespace game

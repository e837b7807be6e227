#pragma once
// The game's one way to storage and to the game services. It owns the process's save record and moves
// it between the live game, the device's key-value store and the player's cloud saved game; it signs
// in, reports scores, unlocks achievements and opens the services' own screens. Class operations only.
//
// The app hands it the game-services client once (SetGameServices); without one the player is never
// signed in and every cloud request fails at once. Answers of the client arrive on the main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "game/save/PersistentData.h"

namespace platform {
class GameServices;
}

namespace game {

class CloudManager {
public:
    // Called with true on success; may be empty.
    using Action = std::function<void(bool)>;

    static constexpr const char* PERSISTENT_DATA_KEY = "PERSISTENT_DATA";
    static constexpr const char* CLOUD_SIGN_KEY = "CLOUD_SIGN";
    static constexpr const char* SAVED_GAME_NAME = "nurvo.savedgame";
    static constexpr const char* SAVED_GAME_DESCRIPTION = "Saved game at ";
    // Game time between two backups rolled during play.
    static constexpr double BACKUP_INTERVAL_SECONDS = 180;

    // The process's save record: created fresh, never replaced; loading changes its contents.
    static inline game::PersistentData PersistentData;

    static void SetGameServices(platform::GameServices* services) { services_ = services; }
    static platform::GameServices* GameServices() { return services_; }

    static bool IsSignedIn();
    // Sets up the client and signs in unless already signed in. A finished attempt stores whether it
    // succeeded (CLOUD_SIGN); when already signed in the key is left alone.
    static void SignIn(Action action);
    static void SignOut();
    static void ShowAchievements();
    static void ShowLeaderboards();
    static void ShowLeaderboard(const std::string& id);

    // Sent only while signed in; no answer is awaited.
    static void ReportScoreDPS(int64_t dps);
    static void ReportScoreBossRank(int64_t bossRank);
    static void ReportScoreHeroRank(int64_t heroRank);
    static void Unlock(const std::string& id);

    // Copies the live game into the record and hands its text to the store: at the end of the running
    // frame (once however many saves it asked for; nothing else runs in between), at once outside a
    // frame, and always before the store is made durable. Nothing happens while no main scene runs, so a record loaded from the cloud in the title scene never reaches the device
    // before the game has started from it.
    static void SaveToLocal();
    // Fills the record from the store. An unreadable stored text is kept aside and the newest readable
    // backup restored; with none the record keeps its contents (a new game on a first start).
    static void LoadFromLocal();
    static void SaveToCloud(Action action);
    // Fills the record from the cloud slot; an empty or unreadable slot leaves it as it is and still
    // counts as success.
    static void LoadFromCloud(Action action);

private:
    static void WriteRecordToStore();
    static void KeepBackupInPlay();
    static void ReportScore(const char* id, int64_t score);
    static void AfterSignIn(void (*show)(platform::GameServices&));
    static bool RestoreNewestBackup();

    static inline platform::GameServices* services_ = nullptr;
    // The record's text, rewritten in place at every save.
    static inline std::string text_;
    static inline double lastBackupTime_ = 0;
};

}  // namespace game

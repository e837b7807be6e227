/*
 * Moves one save record between the running game, the local store and a cloud slot. A local save
 * is only requested during the frame; WriteRecordToStore then copies the game into the record,
 * turns it into text and stores it, adding a backup when enough time has passed. Loading runs the
 * other way and falls back to the backups when the stored text cannot be read. Cloud work is a
 * chain of callbacks: open the slot, then read or commit it, then answer the caller's action.
 * Screens of the services are opened only after a successful SignIn.
 */
#include "game/save/CloudManager.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/StoreSystem.h"
#include "game/core/Game.h"
#include "game/save/DateTimeText.h"
#include "game/save/GameServicesIds.h"
#include "game/save/LocalRecordKeeper.h"
#include "game/save/PersistentDataError.h"
#include "game/stages/EnemyGenerator.h"
#include "platform/GameServices.h"

namespace game {

namespace {

// Lets callers pass an empty action: calling an empty std::function would throw.
void Call(const CloudManager::Action& action, bool result) {
    if (action) action(result);
}

void LogCloudFailure(const char* step, platform::RequestStatus status) {
    engine::Log::Info(std::string("Cloud: ") + step + " failed (" + std::string(platform::ToString(status)) + ")");
}

}  // namespace

bool CloudManager::IsSignedIn() { return services_ && services_->IsAuthenticated(); }

void CloudManager::SignIn(Action action) {
    if (!services_) {
        engine::Log::Info("Sign-in: no game services on this device");
        Call(action, false);
        return;
    }
    // The later sign-in step goes through this reference, so the client must stay alive until its
    // answers have come.
    platform::GameServices& services = *services_;
    // Set on every attempt, before the client is asked whether it is already signed in.
    services.Configure({.enableSavedGames = true, .debugLogging = false});
    if (services.IsAuthenticated()) {
        Call(action, true);
        return;
    }
    // Shared end of the silent and the interactive attempt. It holds its own copy of the action,
    // because SignIn has usually returned by the time an answer comes.
    auto finish = [action](platform::SignInStatus status) {
        const bool signedIn = status == platform::SignInStatus::Success;
        if (!signedIn) engine::Log::Info("Sign-in failed (" + std::string(platform::ToString(status)) + ")");
        engine::KeyValueStore& store = engine::StoreSystem::Store();
        if (signedIn) {
            store.SetInt(CLOUD_SIGN_KEY, 1);
        } else {
            // A failed attempt removes the key instead of storing 0, so the key is present only
            // after a success.
            store.DeleteKey(CLOUD_SIGN_KEY);
        }
        store.Save();
        Call(action, signedIn);
    };
    // A remembered account signs in without asking; otherwise the player is asked.
    services.SignInSilently([&services, finish](platform::SignInStatus status) {
        // Only this status leads to the interactive attempt. Success and all other failures end
        // here, so a failure of another kind does not open a sign-in prompt.
        if (status == platform::SignInStatus::UiSignInRequired) {
            services.SignInInteractively(finish);
        } else {
            finish(status);
        }
    });
}

void CloudManager::SignOut() {
    if (services_) services_->SignOut();
}

// Takes a plain function pointer, so the lambda passed in cannot capture anything. ShowLeaderboard
// needs its id and therefore calls SignIn itself.
void CloudManager::AfterSignIn(void (*show)(platform::GameServices&)) {
    SignIn([show](bool signedIn) {
        // The client is looked up again when the answer arrives, since SetGameServices may have
        // changed it to null meanwhile.
        if (signedIn && services_) show(*services_);
    });
}

void CloudManager::ShowAchievements() {
    AfterSignIn([](platform::GameServices& services) { services.ShowAchievementsUI(); });
}

void CloudManager::ShowLeaderboards() {
    AfterSignIn([](platform::GameServices& services) { services.ShowLeaderboardsUI({}); });
}

void CloudManager::ShowLeaderboard(const std::string& id) {
    SignIn([id](bool signedIn) {
        if (signedIn && services_) services_->ShowLeaderboardsUI(id);
    });
}

void CloudManager::ReportScoreDPS(int64_t dps) { ReportScore(GameServicesIds::leaderboard_damage_per_second, dps); }

void CloudManager::ReportScoreBossRank(int64_t bossRank) {
    ReportScore(GameServicesIds::leaderboard_boss_rank, bossRank);
}

void CloudManager::ReportScoreHeroRank(int64_t heroRank) {
    ReportScore(GameServicesIds::leaderboard_hero_rank, heroRank);
}

void CloudManager::ReportScore(const char* id, int64_t score) {
    // IsSignedIn is false without a client, so this test also guards the pointer.
    if (IsSignedIn()) services_->ReportScore(id, score, {});
}

void CloudManager::Unlock(const std::string& id) {
    if (IsSignedIn()) services_->UnlockAchievement(id, {});
}

void CloudManager::SaveToLocal() {
    // A hero discovered while the record is applied asks for a save; the record is still the truth then.
    if (!Game::Instance || !EnemyGenerator::Instance || game::PersistentData::IsApplying()) return;
    // Every hit asks for a save: the record is built once, at the end of the frame.
    engine::StoreSystem::SaveAtFrameEnd(&WriteRecordToStore);
}

void CloudManager::WriteRecordToStore() {
    // The frame's end may come after the main scene has gone.
    if (!Game::Instance || !EnemyGenerator::Instance || game::PersistentData::IsApplying()) return;
    // The order matters: the game fills the record, the record fills text_, and both the store and
    // the backup take text_. Moving the backup up would keep the text of the previous save.
    PersistentData.AssignFromGame();
    PersistentData.WriteJson(text_);
    engine::StoreSystem::Store().SetString(PERSISTENT_DATA_KEY, text_);
    KeepBackupInPlay();
}

void CloudManager::KeepBackupInPlay() {
    // A long session rolls its backups too, so that restoring one loses minutes, not the session.
    const double now = engine::Time::TimeSinceStart();
    // With the last backup at 0, a save at 179 seconds returns here and one at 180 adds a backup.
    // The first half of the test covers a clock that has started again: with the last backup at
    // 500 and now at 20, a backup is added at once instead of only from 680 on.
    if (now >= lastBackupTime_ && now - lastBackupTime_ < BACKUP_INTERVAL_SECONDS) return;
    lastBackupTime_ = now;
    LocalRecordKeeper::AddBackup(engine::StoreSystem::Store(), text_);
}

void CloudManager::LoadFromLocal() {
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    if (!store.HasKey(PERSISTENT_DATA_KEY)) {
        engine::Log::Error("No saved game on this device (PERSISTENT_DATA is absent): a new game starts");
        return;
    }
    // One copy serves the whole method, so the text set aside after a failure is exactly the one
    // that failed to parse.
    const std::string text = store.GetString(PERSISTENT_DATA_KEY);
    try {
        PersistentData.AssignFromJson(text);
        // Reached only when the text has been parsed, so an unreadable one never enters the
        // backups here.
        LocalRecordKeeper::AddBackup(store, text);
        store.Save();
        return;
    } catch (const PersistentDataError& error) {
        engine::Log::Error(std::string("The saved game cannot be read: ") + error.what());
    }
    // Before any save can overwrite it.
    const std::string aside = LocalRecordKeeper::KeepAside(store, text);
    engine::Log::Error("The unreadable saved game is kept under " + aside);
    if (!RestoreNewestBackup()) {
        // With the key gone, a start before the next save takes the branch for an absent save
        // instead of failing on the same text again.
        store.DeleteKey(PERSISTENT_DATA_KEY);
        engine::Log::Error("No readable backup: a new game starts");
    }
    store.Save();
}

bool CloudManager::RestoreNewestBackup() {
    engine::KeyValueStore& store = engine::StoreSystem::Store();
    // Indexes are tried from 0 upwards and the first backup that parses wins; gaps and unreadable
    // ones are passed over.
    for (int i = 0; i < LocalRecordKeeper::BACKUP_COUNT; ++i) {
        const std::string key = LocalRecordKeeper::BackupKey(i);
        if (!store.HasKey(key)) continue;
        const std::string backup = store.GetString(key);
        try {
            PersistentData.AssignFromJson(backup);
        } catch (const PersistentDataError& error) {
            engine::Log::Error("Backup " + key + " cannot be read either: " + error.what());
            continue;
        }
        // Puts the restored text back under the main key, so the store and the record agree.
        // LoadFromLocal makes the change durable with its Save.
        store.SetString(PERSISTENT_DATA_KEY, backup);
        engine::Log::Error("The saved game was restored from " + key);
        return true;
    }
    return false;
}

void CloudManager::SaveToCloud(Action action) {
    if (!IsSignedIn()) {
        Call(action, false);
        return;
    }
    // Without a running main scene the record is uploaded with the contents it already has.
    if (Game::Instance && EnemyGenerator::Instance) PersistentData.AssignFromGame();
    // The content is fixed now, when the save is asked for.
    const std::string text = PersistentData.ToJson();
    std::vector<uint8_t> content(text.begin(), text.end());
    // Both steps of the request use this client, even if services_ is changed in between; it must
    // outlive them.
    platform::GameServices& services = *services_;
    services.OpenSavedGame(
        SAVED_GAME_NAME, platform::ConflictPolicy::MostRecentlySaved,
        [&services, action, content = std::move(content)](platform::RequestStatus status,
                                                          const platform::SavedGame& slot) mutable {
            if (status != platform::RequestStatus::Success) {
                LogCloudFailure("opening the saved game for saving", status);
                Call(action, false);
                return;
            }
            platform::SavedGameUpdate update;
            update.description = SAVED_GAME_DESCRIPTION + DateTimeText::Format(UtcNow());
            // Moving the content out is possible only because the enclosing lambda is mutable; its
            // bytes are gone afterwards, so this callback can serve one answer only.
            services.CommitSavedGame(slot, update, std::move(content),
                                     [action](platform::RequestStatus committed, const platform::SavedGame&) {
                                         if (committed != platform::RequestStatus::Success) {
                                             LogCloudFailure("writing the saved game", committed);
                                         }
                                         // Success is reported only after the commit, not after
                                         // the slot was opened.
                                         Call(action, committed == platform::RequestStatus::Success);
                                     });
        });
}

void CloudManager::LoadFromCloud(Action action) {
    if (!IsSignedIn()) {
        Call(action, false);
        return;
    }
    platform::GameServices& services = *services_;
    services.OpenSavedGame(
        SAVED_GAME_NAME, platform::ConflictPolicy::MostRecentlySaved,
        [&services, action](platform::RequestStatus status, const platform::SavedGame& slot) {
            if (status != platform::RequestStatus::Success) {
                LogCloudFailure("opening the saved game for loading", status);
                Call(action, false);
                return;
            }
            services.ReadSavedGame(slot, [action](platform::RequestStatus read, const std::vector<uint8_t>& content) {
                if (read != platform::RequestStatus::Success) {
                    LogCloudFailure("reading the saved game", read);
                    Call(action, false);
                    return;
                }
                // Empty content would not parse as a record, so it skips the parser and goes
                // straight to the successful answer.
                if (!content.empty()) {
                    try {
                        PersistentData.AssignFromJson(std::string(content.begin(), content.end()));
                    } catch (const PersistentDataError&) {
                        // A slot that holds no readable record leaves the record as it is.
                    }
                }
                Call(action, true);
            });
        });
}

}  // namespace game

/*
 * Stamps and rotates copies of saved text inside a key-value store that the caller passes in.
 * Unreadable text goes under a time-stamped key that nothing here rewrites, while good records
 * move through numbered slots. No state is held between calls: the keys already in the store
 * decide what happens next.
 */
#include "game/save/LocalRecordKeeper.h"

#include <chrono>
#include <cstdio>

#include "engine/store/KeyValueStore.h"
#include "game/economy/UtcTime.h"

namespace game {

std::string LocalRecordKeeper::BackupKey(int index) { return BACKUP_KEY_PREFIX + std::to_string(index); }

std::string LocalRecordKeeper::KeepAside(engine::KeyValueStore& store, std::string_view text) {
    using namespace std::chrono;
    const auto now = floor<seconds>(UtcNow());
    const auto today = floor<days>(now);
    const year_month_day date{today};
    const hh_mm_ss clock{now - today};
    char time[32];
    // Zero-padded fields, largest unit first, make the stamps sort by time when compared as text.
    std::snprintf(time, sizeof time, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    const std::string stamp = UNREADABLE_KEY_PREFIX + std::string(time);
    std::string key = stamp;
    // Two in one second (a title scene rebuilt at once) each keep their own.
    for (int n = 2; store.HasKey(key); ++n) key = stamp + "_" + std::to_string(n);
    store.SetString(key, text);
    return key;
}

void LocalRecordKeeper::AddBackup(engine::KeyValueStore& store, std::string_view text) {
    if (store.HasKey(BackupKey(0)) && store.GetString(BackupKey(0)) == text) return;
    // Runs from the oldest slot down, so each text is copied on before its slot is overwritten: 1
    // goes to 2, then 0 to 1. Empty slots are skipped.
    for (int i = BACKUP_COUNT - 1; i > 0; --i) {
        if (store.HasKey(BackupKey(i - 1))) store.SetString(BackupKey(i), store.GetString(BackupKey(i - 1)));
    }
    store.SetString(BackupKey(0), text);
}

}  // namespace game

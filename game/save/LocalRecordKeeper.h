#pragma once
// Keeps the device's saved games safe from being lost: a stored text that cannot be read is kept aside
// under a key of its own (with the time) before anything can overwrite it, and the last few records
// that read well are kept as rolling backups, the newest first, so that one can be restored.
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
}

namespace game {

class LocalRecordKeeper {
public:
    static constexpr const char* UNREADABLE_KEY_PREFIX = "PERSISTENT_DATA_UNREADABLE_";
    static constexpr const char* BACKUP_KEY_PREFIX = "PERSISTENT_DATA_BACKUP_";
    static constexpr int BACKUP_COUNT = 3;

    // "PERSISTENT_DATA_BACKUP_0" is the newest.
    static std::string BackupKey(int index);

    // Stores text under a new key named after the current UTC time; returns the key. Not flushed.
    static std::string KeepAside(engine::KeyValueStore& store, std::string_view text);
    // Makes text the newest backup unless it already is; the oldest drops out. Not flushed.
    static void AddBackup(engine::KeyValueStore& store, std::string_view text);
};

}  // namespace game

#pragma once
// Reads the store's rows straight out of the bytes of an SQLite file that SQLite itself refuses
// (a damaged header, a torn first page): the values of a key-value table sit in its leaf pages
// whatever happened to the rest, so a damaged file still gives back the player's saved game.
// Only what this store writes is understood: rowid tables whose rows are (text key, text, packed
// text or integer value). The write-ahead log beside the file, when there is one, holds newer pages.
#include <string>

#include "engine/store/StoreValue.h"

namespace engine {

class StoreSalvage {
public:
    // Every (key, value) row found in path and path + "-wal"; for a key found more than once, the
    // copy in the newest page wins (the log's pages over the file's).
    static StoreRows FromRawFile(const std::string& path);
};

}  // namespace engine

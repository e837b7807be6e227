/*
 * Keeps texts in a hash map for lookup and keys in a separate list for their order.
 */
#include "game/locale/LangTable.h"

namespace game {

const std::string* LangEntry::Text(std::string_view locale) const {
    if (locale == "ko") return &ko;
    if (locale == "en") return &en;
    return nullptr;
}

bool LangTable::Add(std::string key, std::string ko, std::string en) {
    // The map gets a copy of the key, so the original can still be moved into keys_.
    const auto [where, added] = entries_.try_emplace(key, LangEntry{std::move(ko), std::move(en)});
    if (added) keys_.push_back(std::move(key));
    return added;
}

const LangEntry* LangTable::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace game

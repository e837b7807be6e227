#pragma once
// The table of keyed texts from the language file: every key has a Korean and an English text.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

struct LangEntry {
    std::string ko;
    std::string en;

    // The text under a locale code; none for codes other than "ko" and "en".
    const std::string* Text(std::string_view locale) const;
};

class LangTable {
public:
    // Adds one entry; a key that is already present is refused and leaves the table as it was.
    bool Add(std::string key, std::string ko, std::string en);

    const LangEntry* Find(std::string_view key) const;
    // The keys in the order they were added.
    const std::vector<std::string>& Keys() const { return keys_; }
    std::size_t Size() const { return keys_.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::unordered_map<std::string, LangEntry, KeyHash, std::equal_to<>> entries_;
    std::vector<std::string> keys_;
};

}  // namespace game

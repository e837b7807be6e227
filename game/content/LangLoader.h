#pragma once
// Loads the language file Lang.json into the text table:
//
//   {"langItems": [
//     {"key": "HERO_RECRUIT", "ko": "신병", "en": "Recruit"},
//     ...]}
//
// Each key appears once and carries both texts, neither of them empty. Descriptions may hold the
// shop's placeholders ("#ATTACK_POWER_CURRENT") and the two characters \n for a line break, which in
// JSON is written "\\n".
#include <filesystem>

#include "game/locale/LangTable.h"

namespace game {

class LangLoader {
public:
    // Throws ContentError on the first bad entry and on every empty text.
    static LangTable Load(const std::filesystem::path& folder);
};

}  // namespace game

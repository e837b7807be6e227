#pragma once
// Checks that the loaded content files fit together: every language key exists, the item catalog has
// its fixed positions, the hero catalog is long enough for every shop row, every price table that an
// item reads is filled, and no purchase limit lets the spawn interval reach zero.
#include <filesystem>
#include <string>
#include <vector>

#include "game/content/GameContent.h"

namespace game {

class ContentCrossCheck {
public:
    // REBORNs possible in one game; from the fourth on most purchase limits grow by (count - 2).
    static constexpr int32_t MAX_REBORN_COUNT = 100;

    // Every problem, each naming the file and entry; folder only shapes the file names in the messages.
    static std::vector<std::string> Check(const GameContent& content, const std::filesystem::path& folder);
};

}  // namespace game

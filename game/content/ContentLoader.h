#pragma once
// Loads the whole content folder: heroes.json, monsters.json, items.json, prices.json and Lang.json
// (see each loader's header for its layout), then checks that they fit together.
#include <filesystem>

#include "game/content/GameContent.h"

namespace game {

class ContentLoader {
public:
    // The content folder that ships with the game, found from the program's own folder: content/
    // beside it (a build folder, or a game folder copied as a whole) or the installed data folder
    // ../share/herofold/content. When neither exists, the first, so that errors name it.
    static std::filesystem::path DefaultFolder();

    // Throws ContentError listing the problems of every file, and of the files together.
    static GameContent Load(const std::filesystem::path& folder = DefaultFolder());
};

}  // namespace game

#pragma once
// What a stand-in service's sheet shows while one of its requests waits for the player: a title, a
// message, rows of a list (leaderboards, achievements) and the answer buttons. Sources describe it;
// the sheet host draws it.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/theme/Theme.h"

namespace game {

struct StandInSheetRow {
    std::string title;
    std::string detail;  // a smaller second line; may be empty
    std::string value;   // at the right end (a score, a state)
    bool highlighted = false;

    bool operator==(const StandInSheetRow&) const = default;
};

struct StandInSheetButton {
    std::string caption;
    engine::Theme::ButtonStyle style = engine::Theme::ButtonStyle::Primary;
    std::function<void()> press;
};

struct StandInSheetView {
    bool fullScreen = false;  // covers the whole screen, with the icon large in its middle (an ad)
    engine::Sprite icon;
    std::string title;
    std::string message;
    std::vector<StandInSheetRow> rows;
    std::vector<StandInSheetButton> buttons;

    // Whether both show the same thing (what the buttons do is not compared).
    bool LooksLike(const StandInSheetView& other) const;
};

}  // namespace game

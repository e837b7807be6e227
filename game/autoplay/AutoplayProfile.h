#pragma once
// How a kind of player plays: how often they look at the game and whether they
// watch ads. The autoplay bot plays by one of these.
#include <optional>
#include <string>

namespace game {

struct AutoplayProfile {
    std::string name;
    // Between two looks the player does nothing; at a look they do everything worth doing.
    float lookSeconds = 1;
    bool watchesAds = true;

    // "attentive" or "relaxed"; nothing for another name.
    static std::optional<AutoplayProfile> Named(const std::string& name);
    static std::string Names();
};

}  // namespace game

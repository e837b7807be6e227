#include "game/autoplay/AutoplayProfile.h"

#include <array>

namespace game {
namespace {

const std::array<AutoplayProfile, 2> PROFILES{{
    {"attentive", 1, true},  // a glance every second costs nothing; every ad that helps is watched
    {"relaxed", 30, false},  // looks in every half minute, never watches an ad
}};

}  // namespace

std::optional<AutoplayProfile> AutoplayProfile::Named(const std::string& name) {
    for (const AutoplayProfile& profile : PROFILES) {
        if (profile.name == name) return profile;
    }
    return std::nullopt;
}

std::string AutoplayProfile::Names() {
    std::string names;
    for (const AutoplayProfile& profile : PROFILES) names += (names.empty() ? "" : ", ") + profile.name;
    return names;
}

}  // namespace game

#pragma once
// Code-drawn icons of the game services' buttons and screens: a cloud with an arrow (cloud save and
// load), a podium (leaderboards), a medal (achievements) and a player badge (the sign-in sheet). White
// on transparent, so a button tints nothing and they read on any colour. Without a scene renderer the
// sprites are empty.
#include "engine/render/Sprite.h"

namespace game {

class ServicesArt {
public:
    // The arrow points up (saving) or down (loading).
    static engine::Sprite Cloud(bool arrowUp);
    static engine::Sprite Podium();
    static engine::Sprite Medal();
    static engine::Sprite Player();
    // A film screen with a play mark: the stand-in ads' picture.
    static engine::Sprite Play();
    // A green disc with a white plus: "buy more" on the HUD's gem.
    static engine::Sprite PlusBadge();
};

}  // namespace game

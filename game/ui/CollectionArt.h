#pragma once
// Code-drawn pictures of the collection book and the hero card: the heart and
// sword before health and attack power (in their own colours), the book on
// the button that opens it, the question mark on a card's back side, and the
// sparks of the celebration effects (white, tinted by the effect). Without a
// scene renderer the sprites are empty.
#include "engine/render/Sprite.h"

namespace game {

class CollectionArt {
public:
    static engine::Sprite Heart();
    static engine::Sprite Sword();
    // White on transparent, for a coloured button.
    static engine::Sprite Book();
    // A big soft question mark in white, tinted by the back side's colour.
    static engine::Sprite Question();
    static engine::Sprite Confetti();
};

}  // namespace game

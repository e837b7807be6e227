#pragma once
// Builds the four boost indicators in a row over the field (gold multiple, attack multiple, magnet,
// automatic gems), each an icon in a ring that fills with its progress, and the five explaining
// balloons with the BalloonManager: a press on an indicator (or on the spawn badge) opens its balloon.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class BalloonManager;

class BoostIndicatorsBuilder {
public:
    // row: the indicators' rectangle on the screen (y down); spawnRing: the spawn badge's fill, whose
    // centre on the screen is spawnBadge.
    static BalloonManager& Build(engine::GameObject& canvas, engine::Rect row, engine::Image& spawnRing,
                                 engine::Vector2 spawnBadge);
};

}  // namespace game

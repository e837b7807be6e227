#pragma once
// Builds the spawn badge over the portal: a dark disc whose bright ring fills
// clockwise from the top as the next hero's spawn draws near.
namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class SpawnBadgeBuilder {
public:
    static constexpr float SIZE = 72;

    // Under parent (an interface element), centred on a point of the parent in canvas units; returns the
    // ring, whose fill amount shows the progress.
    static engine::Image& Build(engine::GameObject& parent, float centreX, float centreY);
};

}  // namespace game

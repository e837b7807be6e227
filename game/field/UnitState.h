#pragma once
// What a hero on the field is doing: the attack timer runs only while Idle.
namespace game {

enum class UnitState {
    Idle = 0,      // standing; the attack timer runs and the field holds it
    Dragging = 1,  // held by the player, or picked by an automatic combine
    Attacking = 2, // dashing to the monster or walking back
};

}  // namespace game

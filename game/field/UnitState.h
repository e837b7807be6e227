#pragma once
// What a hero on the field is doing: the attack timer runs only while Idle.
namespace game {

enum class UnitState {
    Idle = 0,       // standing; the attack timer runs and the field holds it
    Dragging = 1,   // held by the player
    Attacking = 2,  // dashing to the monster or walking back
    Picked = 3,     // taken by an automatic combine (magnet, batch) and moving to its partner
};

}  // namespace game

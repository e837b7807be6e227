#pragma once
// What the save record keeps of one catalog monster: whether its stage was reached.
namespace game {

struct MonsterProfilePersistentData {
    bool Found = false;
};

}  // namespace game

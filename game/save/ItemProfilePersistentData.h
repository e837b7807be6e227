#pragma once
// What the save record keeps of one improvement item: purchases this run, and when it can be bought
// again, as the text DateTimeText writes.
#include <cstdint>
#include <string>

namespace game {

struct ItemProfilePersistentData {
    int32_t Level = 0;
    std::string NextActivateTime;
};

}  // namespace game

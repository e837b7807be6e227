#pragma once
// The stored text of a save record: one compact JSON object whose keys are the record's field names,
// in declaration order at every level.
#include <string>

namespace game {

class PersistentData;

class PersistentDataWriter {
public:
    // Replaces text's contents; its memory is reused, so saving after every hit allocates nothing.
    static void Write(const PersistentData& record, std::string& text);
};

}  // namespace game

#pragma once
// Reads a stored text back into a new save record. Any JSON number reads back; a field that is missing
// (a text written before the field existed) keeps the fresh record's value; a text that is not JSON, is
// not an object, or holds a field of the wrong kind is unreadable.
#include <string_view>

namespace game {

class PersistentData;

class PersistentDataReader {
public:
    // Throws PersistentDataError naming what could not be read.
    static PersistentData Read(std::string_view text);
};

}  // namespace game

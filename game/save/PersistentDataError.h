#pragma once
// A stored record that cannot be read (empty, not JSON, or a field of the wrong kind). The record being
// filled is left as it was.
#include <stdexcept>
#include <string>

namespace game {

class PersistentDataError : public std::runtime_error {
public:
    explicit PersistentDataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace game

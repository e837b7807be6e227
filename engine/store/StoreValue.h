#pragma once
// The values the key-value store keeps, and the set of changes that one commit
// writes. Strings are shared and immutable, so handing the latest values to the
// writer thread copies pointers, never the (often large) text.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using StoreValue = std::variant<int64_t, std::shared_ptr<const std::string>>;

// Key to new value; an empty optional deletes the key.
using StoreChanges = std::map<std::string, std::optional<StoreValue>, std::less<>>;

using StoreRows = std::map<std::string, StoreValue, std::less<>>;

}  // namespace engine

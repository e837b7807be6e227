#pragma once
// Standard Base64 of bytes, so the stores can keep binary saved-game content
// inside their JSON files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Base64 {
public:
    static std::string Encode(const std::vector<uint8_t>& bytes);
    // Nothing when text is not padded standard Base64.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace platform

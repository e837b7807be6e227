#include "engine/store/PackedText.h"

#include "engine/core/Log.h"

namespace engine {

// The page's store commits on the game's thread at the end of a frame, into a file held in memory:
// packing would cost frame time and spare no disk, so its values stay plain.
std::optional<std::string> PackedText::Pack(std::string_view) { return std::nullopt; }

std::string PackedText::FromBlob(std::string_view blob, std::string_view key) {
    if (blob.substr(0, TAG.size()) == TAG) {
        Log::Error("store: the value of " + Log::Bounded(key, 200) + " is packed, which this build does not read; it is read as stored");
    }
    return std::string(blob);
}

}  // namespace engine

#include "engine/store/PackedText.h"

#include "engine/core/Log.h"

#include <zlib.h>

#include <cstdint>

namespace engine {
namespace {

// TAG, the text's length (4 bytes, big-endian), then the zlib stream (which carries its own checksum).
constexpr std::size_t HEADER = PackedText::TAG.size() + 4;
// Deflate cannot shrink anything more than this: a longer stated length is damage, not a value.
constexpr std::size_t MOST_DEFLATE_RATIO = 1032;
// zlib's default: a tenth of the size for a saved game, for a fraction of a millisecond.
constexpr int LEVEL = Z_DEFAULT_COMPRESSION;

std::optional<std::string> Unpack(std::string_view blob) {
    if (blob.size() < HEADER || blob.substr(0, PackedText::TAG.size()) != PackedText::TAG) return std::nullopt;
    uint32_t length = 0;
    for (std::size_t i = PackedText::TAG.size(); i < HEADER; ++i) length = length << 8 | static_cast<uint8_t>(blob[i]);
    const std::string_view stream = blob.substr(HEADER);
    if (length > stream.size() * MOST_DEFLATE_RATIO) return std::nullopt;
    std::string text(length, '\0');
    uLongf unpacked = length;
    const int rc = uncompress(reinterpret_cast<Bytef*>(text.data()), &unpacked,
                              reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    if (rc != Z_OK || unpacked != length) return std::nullopt;
    return text;
}

}  // namespace

std::optional<std::string> PackedText::Pack(std::string_view text) {
    if (text.size() < SMALLEST_PACKED || text.size() > UINT32_MAX) return std::nullopt;
    uLongf packedSize = compressBound(text.size());
    std::string blob(HEADER + packedSize, '\0');
    blob.replace(0, TAG.size(), TAG);
    for (std::size_t i = 0; i < 4; ++i) blob[TAG.size() + i] = static_cast<char>(text.size() >> (24 - 8 * i));
    const int rc = compress2(reinterpret_cast<Bytef*>(blob.data() + HEADER), &packedSize,
                             reinterpret_cast<const Bytef*>(text.data()), text.size(), LEVEL);
    if (rc != Z_OK || HEADER + packedSize >= text.size()) return std::nullopt;
    blob.resize(HEADER + packedSize);
    return blob;
}

std::string PackedText::FromBlob(std::string_view blob, std::string_view key) {
    if (blob.substr(0, TAG.size()) != TAG) return std::string(blob);
    if (std::optional<std::string> text = Unpack(blob)) return std::move(*text);
    Log::Error("store: the packed value of " + Log::Bounded(key, 200) + " is damaged and cannot be unpacked; it is read as stored (" +
               std::to_string(blob.size()) + " bytes)");
    return std::string(blob);
}

}  // namespace engine

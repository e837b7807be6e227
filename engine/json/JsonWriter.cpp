/*
 * Writes the strings and run-time keys of the JSON writer and grows its buffer. A string is
 * scanned by byte kind: runs that need no change are copied whole, and the rest is escaped or
 * replaced between them. Every piece goes through one append step, which makes room before it
 * copies. The write position and the end of the room point into the output string, so growing has
 * to set both again.
 */
#include "engine/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <cfloat>

namespace engine {
namespace {

enum ByteKind : uint8_t { PLAIN, ESCAPED, MULTIBYTE };

// Built at compile time, so classifying a byte is one lookup. Bytes not set here rely on PLAIN
// being zero.
constexpr std::array<uint8_t, 256> BYTE_KINDS = [] {
    std::array<uint8_t, 256> kinds{};
    for (int c = 0; c < 0x20; ++c) kinds[c] = ESCAPED;
    kinds['"'] = ESCAPED;
    kinds['\\'] = ESCAPED;
    for (int c = 0x80; c < 0x100; ++c) kinds[c] = MULTIBYTE;
    return kinds;
}();

constexpr char REPLACEMENT_CHARACTER[] = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence that starts at text[at], or 0.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;  // bounds of the second byte, narrower after some leads
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so none of
    // them may lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off by the end of the text is not read past
    // it.
    if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

void JsonWriter::KeyText(std::string_view name) {
    if (needsComma_) Append(",", 1);
    Quoted(name);
    Append(":", 1);
    needsComma_ = false;
}

float JsonWriter::Finite(float value) {
    if (std::isnan(value)) return 0.0f;
    return value > 0 ? FLT_MAX : -FLT_MAX;
}

void JsonWriter::String(std::string_view text) {
    if (needsComma_) Append(",", 1);
    Quoted(text);
    AfterValue();
}

void JsonWriter::Quoted(std::string_view text) {
    Append("\"", 1);
    // Start of the run not yet copied. For a"b the quote flushes a, writes its escape and restarts
    // the run at b, which the last append copies.
    std::size_t plainFrom = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const uint8_t kind = BYTE_KINDS[byte];
        if (kind == PLAIN) {
            ++at;
            continue;
        }
        if (kind == MULTIBYTE) {
            if (const std::size_t length = Utf8SequenceLength(text, at)) {
                at += length;
                continue;
            }
        }
        Append(text.data() + plainFrom, at - plainFrom);
        if (kind == MULTIBYTE) {
            // Only one byte is replaced at a time, so a cut-off E2 82 gives two replacement
            // characters.
            Append(REPLACEMENT_CHARACTER, 3);
        } else {
            switch (byte) {
            case '"': Append("\\\"", 2); break;
            case '\\': Append("\\\\", 2); break;
            case '\b': Append("\\b", 2); break;
            case '\f': Append("\\f", 2); break;
            case '\n': Append("\\n", 2); break;
            case '\r': Append("\\r", 2); break;
            case '\t': Append("\\t", 2); break;
            default: {
                constexpr char HEX[] = "0123456789abcdef";
                const char escape[] = {'\\', 'u', '0', '0', HEX[byte >> 4], HEX[byte & 0xF]};
                Append(escape, sizeof escape);
            }
            }
        }
        plainFrom = ++at;
    }
    Append(text.data() + plainFrom, text.size() - plainFrom);
    Append("\"", 1);
}

void JsonWriter::Append(const char* bytes, std::size_t count) {
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (count == 0) return;
    std::memcpy(Room(count), bytes, count);
    at_ += count;
}

void JsonWriter::Grow(std::size_t bytes) {
    // Take the room the buffer already has before asking for more memory.
    const auto length = static_cast<std::size_t>(at_ - out_.data());
    const std::size_t needed = length + bytes;
    // Resizing within the capacity does not move the text. With length 98, capacity 100 and 24
    // more bytes, 122 does not fit and the size becomes 200; doubling keeps repeated growth cheap.
    out_.resize(needed <= out_.capacity() ? out_.capacity() : std::max(needed, 2 * out_.capacity()));
    at_ = out_.data() + length;
    end_ = out_.data() + out_.size();
}

}  // namespace engine

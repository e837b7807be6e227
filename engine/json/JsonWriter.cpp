#include "engine/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

enum ByteKind : uint8_t { PLAIN, ESCAPED, MULTIBYTE };

constexpr std::array<uint8_t, 256> BYTE_KINDS = [] {
    std::array<uint8_t, 256> kinds{};
    for (int c = 0; c < 0x20; ++c) kinds[c] = ESCAPED;
    kinds['"'] = ESCAPED;
    kinds['\\'] = ESCAPED;
    for (int c = 0x80; c < 0x100; ++c) kinds[c] = MULTIBYTE;
    return kinds;
}();

constexpr std::size_t MAX_NUMBER_CHARS = 24;  // "-9223372036854775808", "-1.17549435e-38"
constexpr char REPLACEMENT_CHARACTER[] = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence that starts at text[at], or 0.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;  // bounds of the second byte, narrower after some leads
    unsigned char high = 0xBF;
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
    if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

JsonWriter::JsonWriter(std::string& out) : out_(out) {}

JsonWriter::~JsonWriter() { out_.resize(length_); }

void JsonWriter::BeginObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view name) {
    if (needsComma_) Put(',');
    Quoted(name);
    Put(':');
    needsComma_ = false;
}

void JsonWriter::Int(int64_t value) {
    BeforeValue();
    char* at = Room(MAX_NUMBER_CHARS);
    length_ = std::to_chars(at, at + MAX_NUMBER_CHARS, value).ptr - out_.data();
    AfterValue();
}

void JsonWriter::Float(float value) {
    if (std::isnan(value)) {
        value = 0.0f;
    } else if (std::isinf(value)) {
        value = value > 0 ? FLT_MAX : -FLT_MAX;
    }
    BeforeValue();
    char* at = Room(MAX_NUMBER_CHARS);
    length_ = std::to_chars(at, at + MAX_NUMBER_CHARS, value).ptr - out_.data();
    AfterValue();
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    if (value) {
        Append("true", 4);
    } else {
        Append("false", 5);
    }
    AfterValue();
}

void JsonWriter::String(std::string_view text) {
    BeforeValue();
    Quoted(text);
    AfterValue();
}

void JsonWriter::BeforeValue() {
    if (needsComma_) Put(',');
}

void JsonWriter::AfterValue() {
    needsComma_ = true;
    if (depth_ == 0) out_.resize(length_);
}

void JsonWriter::Open(char bracket) {
    BeforeValue();
    Put(bracket);
    ++depth_;
    needsComma_ = false;
}

void JsonWriter::Close(char bracket) {
    assert(depth_ > 0 && "EndObject or EndArray without its Begin");
    Put(bracket);
    --depth_;
    AfterValue();
}

void JsonWriter::Quoted(std::string_view text) {
    Put('"');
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
            if (const std::size_t length = utf8SequenceLength(text, at)) {
                at += length;
                continue;
            }
        }
        Append(text.data() + plainFrom, at - plainFrom);
        if (kind == MULTIBYTE) {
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
    Put('"');
}

char* JsonWriter::Room(std::size_t bytes) {
    if (out_.size() - length_ < bytes) Grow(bytes);
    return out_.data() + length_;
}

void JsonWriter::Grow(std::size_t bytes) {
    // Take the room the buffer already has before asking for more memory.
    const std::size_t needed = length_ + bytes;
    out_.resize(needed <= out_.capacity() ? out_.capacity() : std::max(needed, 2 * out_.capacity()));
}

void JsonWriter::Put(char c) {
    *Room(1) = c;
    ++length_;
}

void JsonWriter::Append(const char* bytes, std::size_t count) {
    if (count == 0) return;
    std::memcpy(Room(count), bytes, count);
    length_ += count;
}

}  // namespace engine

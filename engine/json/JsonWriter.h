#pragma once
// Writes plain records as compact JSON, field by field, in the order the code
// writes them. Floats are 32-bit and written in their shortest round-trip form
// (0.37, 7, 0); ints are 64-bit and exact. Writing into the same buffer again
// reuses its memory, so the save after every hit allocates nothing.
//
//   JsonWriter w(buffer);
//   w.BeginObject();
//   w.Key("Gold"); w.Int(gold);
//   w.Key("Rate"); w.Float(rate);
//   w.EndObject();   // buffer now holds {"Gold":2000,"Rate":0.37}
//
// The caller writes one well-formed value (keys only inside objects). The
// buffer's previous text is replaced; it holds the new text once the outermost
// value is complete. The small writes are inline: a record is thousands of them.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/compat/FloatChars.h"

namespace engine {

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out), at_(out.data()), end_(out.data() + out.size()) {}
    ~JsonWriter() { Finish(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    // A key written in the code, checked when compiling: it is copied as it is
    // when it needs no escaping.
    class LiteralKey {
    public:
        template <std::size_t N>
        consteval LiteralKey(const char (&name)[N])  // implicit, so that w.Key("Gold") reads well
            : text_(name, std::char_traits<char>::length(name)), plain_(IsPlain(text_)) {}

    private:
        friend class JsonWriter;
        std::string_view text_;
        bool plain_;
    };

    void Key(LiteralKey name) {
        if (!name.plain_) return KeyText(name.text_);
        const std::size_t length = name.text_.size();
        char* at = Room(length + 4);
        if (needsComma_) *at++ = ',';
        *at++ = '"';
        std::memcpy(at, name.text_.data(), length);
        at += length;
        *at++ = '"';
        *at++ = ':';
        at_ = at;
        needsComma_ = false;
    }
    // A key made at run time (a std::string, a string_view), escaped as needed.
    template <typename Text>
        requires(!std::is_array_v<Text> && std::is_convertible_v<const Text&, std::string_view>)
    void Key(const Text& name) {
        KeyText(name);
    }

    void Int(int64_t value) {
        char* at = ValueRoom(MAX_NUMBER_CHARS);
        at_ = std::to_chars(at, at + MAX_NUMBER_CHARS, value).ptr;
        AfterValue();
    }
    // NaN is written as 0 and infinities as the largest finite float, so a bad
    // number can never make the whole text unreadable.
    void Float(float value) {
        if (!std::isfinite(value)) value = Finite(value);
        char* at = ValueRoom(MAX_NUMBER_CHARS);
        at_ = ToChars(at, at + MAX_NUMBER_CHARS, value).ptr;
        AfterValue();
    }
    void Bool(bool value) {
        char* at = ValueRoom(5);
        std::memcpy(at, value ? "true" : "false", value ? 4 : 5);
        at_ = at + (value ? 4 : 5);
        AfterValue();
    }
    // UTF-8 passes through; quotes, backslashes and control characters are
    // escaped, and bytes that are not valid UTF-8 become U+FFFD.
    void String(std::string_view text);

private:
    static constexpr std::size_t MAX_NUMBER_CHARS = 24;  // "-9223372036854775808", "-1.17549435e-38"

    static constexpr bool IsPlain(std::string_view text) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80) return false;
        }
        return true;
    }
    static float Finite(float value);

    // At least bytes of room at the write position.
    char* Room(std::size_t bytes) {
        if (static_cast<std::size_t>(end_ - at_) < bytes) Grow(bytes);
        return at_;
    }
    // Room for a value and the comma before it, with the comma written.
    char* ValueRoom(std::size_t bytes) {
        char* at = Room(bytes + 1);
        if (needsComma_) *at++ = ',';
        return at;
    }
    void AfterValue() {
        needsComma_ = true;
        if (depth_ == 0) Finish();
    }
    void Open(char bracket) {
        char* at = ValueRoom(1);
        *at++ = bracket;
        at_ = at;
        ++depth_;
        needsComma_ = false;
    }
    void Close(char bracket) {
        *Room(1) = bracket;
        ++at_;
        --depth_;
        AfterValue();
    }
    void KeyText(std::string_view name);
    void Quoted(std::string_view text);
    void Append(const char* bytes, std::size_t count);
    void Grow(std::size_t bytes);
    // Trims out_ to the text; writing on would grow it again.
    void Finish() {
        const auto length = static_cast<std::size_t>(at_ - out_.data());
        out_.resize(length);
        at_ = end_ = out_.data() + length;
    }

    std::string& out_;
    char* at_;   // the write position in out_; what follows is scratch room
    char* end_;  // the end of out_'s room
    int depth_ = 0;
    bool needsComma_ = false;
};

}  // namespace engine

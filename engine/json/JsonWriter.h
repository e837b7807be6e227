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
// value is complete.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class JsonWriter {
public:
    explicit JsonWriter(std::string& out);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Int(int64_t value);
    // NaN is written as 0 and infinities as the largest finite float, so a bad
    // number can never make the whole text unreadable.
    void Float(float value);
    void Bool(bool value);
    // UTF-8 passes through; quotes, backslashes and control characters are
    // escaped, and bytes that are not valid UTF-8 become U+FFFD.
    void String(std::string_view text);

private:
    void BeforeValue();
    void AfterValue();
    void Open(char bracket);
    void Close(char bracket);
    void Quoted(std::string_view text);
    char* Room(std::size_t bytes);
    void Grow(std::size_t bytes);
    void Put(char c);
    void Append(const char* bytes, std::size_t count);

    std::string& out_;
    std::size_t length_ = 0;  // text written so far; out_ beyond it is scratch room
    int depth_ = 0;
    bool needsComma_ = false;
};

}  // namespace engine

#pragma once
// Large text values sit zlib-compressed in the store's file: a saved game of many heroes is mostly
// repeated keys, and every commit writes the pages its value spans. A packed value is a BLOB that
// starts with PackedText::TAG; the store writes text as TEXT, never as a BLOB, so every file written
// before packing existed reads as it always did. Packing runs where the commit runs (the writer
// thread). The web build keeps values plain (web/PackedText.cpp): there a commit runs on the game's
// only thread, into a file held in memory.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PackedText {
public:
    static constexpr std::string_view TAG = "zlib";
    // Values shorter than this are written as they are.
    static constexpr std::size_t SMALLEST_PACKED = 256;

    // The BLOB to store for text, or nothing when text is to be stored as it is (short, or no smaller packed).
    static std::optional<std::string> Pack(std::string_view text);
    // The text a stored BLOB holds. A BLOB that is not packed is the text itself; a packed one that cannot be
    // unpacked (damaged) is reported in the log, naming key, and given as it is stored, like any other damaged
    // value: whoever reads it finds it unreadable and keeps it aside.
    static std::string FromBlob(std::string_view blob, std::string_view key);
};

}  // namespace engine

#pragma once
// Dates of the save record as text. They are written in one fixed form,
// "MM/dd/yyyy HH:mm:ss" (24-hour clock, UTC, whole seconds), so a record
// written on one phone reads the same on any other. Reading also accepts
// ISO 8601 and the forms a phone set to English (US) or Korean writes:
// "12/23/2026 1:02:03 PM" and "2026-12-23 오후 1:02:03".
#include <optional>
#include <string>
#include <string_view>

#include "game/economy/UtcTime.h"

namespace game {

class DateTimeText {
public:
    // Fractions of a second are dropped; dates outside years 1 to 9999 are held at those ends.
    static std::string Format(UtcTime time);
    // Replaces text's contents (its memory is reused).
    static void FormatInto(UtcTime time, std::string& text);
    // Nothing when the text is none of the accepted forms or names no real date and time.
    static std::optional<UtcTime> Parse(std::string_view text);
};

}  // namespace game

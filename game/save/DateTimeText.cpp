/*
 * Converts between UtcTime and date text. Parse trims the text and tries the month-first form,
 * then the year-first forms; each parser walks a Cursor over the text and collects Fields. Make is
 * the common last step, which checks the ranges and applies the zone offset. A parser accepts a
 * text only when the Cursor has reached its end, so trailing characters make it fail. Formatting
 * clamps the time first and then writes a fixed number of characters.
 */
#include "game/save/DateTimeText.h"

#include <algorithm>

namespace game {

namespace {

using namespace std::chrono;

// Summed in microseconds: std::chrono::minutes may count in 32 bits (it does on the web), too few
// for the minutes up to year 9999.
constexpr UtcTime MAX_TIME{UtcTime{sys_days{year{9999} / December / 31}} + hours{23} + minutes{59} + seconds{59}};
constexpr std::string_view KOREAN_AM = "오전";
constexpr std::string_view KOREAN_PM = "오후";

struct Fields {
    // Parts that a text leaves out stay zero: "12:30" gets second 0. Month and day have to be
    // read, because Make refuses 0 for them.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t microseconds = 0;
    int offsetMinutes = 0;  // east of UTC
};

// Reads the text from left to right; each step moves on only when it matches.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool Done() const { return at_ == text_.size(); }

    // minDigits to maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        int digits = 0;
        int read = 0;
        while (digits < maxDigits && at_ < text_.size() && IsDigit(text_[at_])) {
            read = read * 10 + (text_[at_++] - '0');
            ++digits;
        }
        // On failure value is untouched, but the digits already read stay consumed, so callers
        // give up the whole parse.
        if (digits < minDigits) return false;
        value = read;
        return true;
    }
    // The digits of a fraction of a second, kept to microseconds.
    bool Fraction(int64_t& microseconds) {
        int digits = 0;
        int64_t read = 0;
        while (at_ < text_.size() && IsDigit(text_[at_])) {
            // Digits after the sixth are passed over but still counted: "1234567" gives 123456,
            // cut and not rounded.
            if (digits < 6) read = read * 10 + (text_[at_] - '0');
            ++digits;
            ++at_;
        }
        // Fills short fractions up to six digits: "25" is read as 25, and four more steps make it
        // 250000 microseconds.
        for (int scale = digits; scale < 6; ++scale) read *= 10;
        microseconds = read;
        return digits > 0;
    }
    bool Char(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool Word(std::string_view word) {
        // at_ never passes the end of the text, so substr cannot throw; a remainder shorter than
        // the word simply compares unequal.
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    // One or more spaces.
    bool Spaces() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
        return at_ > start;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<UtcTime> Make(const Fields& f) {
    const year_month_day date{year{f.year}, month{static_cast<unsigned>(f.month)}, day{static_cast<unsigned>(f.day)}};
    // Tested before the date is converted, so February 30 is refused instead of rolling into
    // March. Year 0 is valid for chrono and needs its own test. The fields are read from digits
    // and cannot be negative, so upper limits are enough for the clock; second 60 is refused.
    if (!date.ok() || f.year < 1 || f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    // The offset is taken away to reach UTC: 09:00 with +09:00 has offset 540 and becomes 00:00.
    return UtcTime{sys_days{date}} + hours{f.hour} + minutes{f.minute} + seconds{f.second} +
           microseconds{f.microseconds} - minutes{f.offsetMinutes};
}

// An hour of a 12-hour clock (12 AM is midnight, 12 PM noon) on the 24-hour clock.
bool To24Hours(int& hour, bool afternoon) {
    if (hour < 1 || hour > 12) return false;
    // The remainder turns 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives 12
    // and 1 PM gives 13.
    hour = hour % 12 + (afternoon ? 12 : 0);
    return true;
}

bool ClockTime(Cursor& c, Fields& f) {
    return c.Number(1, 2, f.hour) && c.Char(':') && c.Number(2, 2, f.minute) && c.Char(':') &&
           c.Number(2, 2, f.second);
}

// "MM/dd/yyyy HH:mm:ss", and the English (US) "M/d/yyyy h:mm:ss AM".
std::optional<UtcTime> ParseMonthFirst(std::string_view text) {
    Cursor c(text);
    Fields f;
    if (!(c.Number(1, 2, f.month) && c.Char('/') && c.Number(1, 2, f.day) && c.Char('/') && c.Number(4, 4, f.year) &&
          c.Spaces() && ClockTime(c, f))) {
        return std::nullopt;
    }
    // A text that ends after the seconds is on the 24-hour clock; anything more must be a space
    // and AM or PM.
    if (!c.Done()) {
        bool afternoon = false;
        if (!c.Spaces()) return std::nullopt;
        if (c.Word("PM")) {
            afternoon = true;
        } else if (!c.Word("AM")) {
            return std::nullopt;
        }
        if (!c.Done() || !To24Hours(f.hour, afternoon)) return std::nullopt;
    }
    return Make(f);
}

// The time of ISO 8601 after the date: "HH:mm[:ss[.fff]]" and a zone ("Z", "+09:00", "-0500"), UTC when none.
std::optional<UtcTime> ParseIsoTime(Cursor& c, Fields& f) {
    if (!(c.Number(2, 2, f.hour) && c.Char(':') && c.Number(2, 2, f.minute))) return std::nullopt;
    if (c.Char(':')) {
        if (!c.Number(2, 2, f.second)) return std::nullopt;
        // A separator needs at least one digit after it, so "12:30:05." fails.
        if ((c.Char('.') || c.Char(',')) && !c.Fraction(f.microseconds)) return std::nullopt;
    }
    if (c.Char('Z') || c.Char('z')) return c.Done() ? Make(f) : std::nullopt;
    const bool east = c.Char('+');
    if (east || c.Char('-')) {
        int zoneHours = 0;
        int zoneMinutes = 0;
        if (!c.Number(2, 2, zoneHours)) return std::nullopt;
        // The result is ignored because the colon is optional: "+09:00" and "+0900" both give 540.
        c.Char(':');
        if (!c.Number(2, 2, zoneMinutes) || zoneHours > 23 || zoneMinutes > 59) return std::nullopt;
        f.offsetMinutes = (east ? 1 : -1) * (zoneHours * 60 + zoneMinutes);
    }
    return c.Done() ? Make(f) : std::nullopt;
}

// ISO 8601 "yyyy-MM-ddTHH:mm:ss", and the Korean "yyyy-MM-dd 오후 h:mm:ss".
std::optional<UtcTime> ParseYearFirst(std::string_view text) {
    Cursor c(text);
    Fields f;
    if (!(c.Number(4, 4, f.year) && c.Char('-') && c.Number(1, 2, f.month) && c.Char('-') && c.Number(1, 2, f.day))) {
        return std::nullopt;
    }
    if (c.Char('T') || c.Char('t')) return ParseIsoTime(c, f);
    if (!c.Spaces()) return std::nullopt;
    bool afternoon = false;
    if (c.Word(KOREAN_PM)) {
        afternoon = true;
    } else if (!c.Word(KOREAN_AM)) {
        // Neither Korean word follows the space, so "2026-12-23 13:02:03" is read like the form
        // with a T.
        return ParseIsoTime(c, f);
    }
    if (!c.Spaces() || !ClockTime(c, f) || !c.Done() || !To24Hours(f.hour, afternoon)) return std::nullopt;
    return Make(f);
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks must leave here, since substr from npos would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Writes from the last digit backwards, padding with zeros: 7 with count 2 gives "07". The
// returned position is where the next character goes.
char* Digits(char* at, unsigned value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return at + count;
}

}  // namespace

std::string DateTimeText::Format(UtcTime time) {
    std::string text;
    FormatInto(time, text);
    return text;
}

void DateTimeText::FormatInto(UtcTime time, std::string& text) {
    // The clamp keeps the year at four digits, so the text always fills the 19 characters of the
    // buffer. floor goes to the earlier second before 1970 too.
    const auto whole = floor<seconds>(std::clamp(time, MIN_UTC_TIME, MAX_TIME));
    const auto dayStart = floor<days>(whole);
    const year_month_day date{dayStart};
    const hh_mm_ss clock{whole - dayStart};
    char buffer[19];
    char* at = Digits(buffer, static_cast<unsigned>(date.month()), 2);
    *at++ = '/';
    at = Digits(at, static_cast<unsigned>(date.day()), 2);
    *at++ = '/';
    at = Digits(at, static_cast<unsigned>(static_cast<int>(date.year())), 4);
    *at++ = ' ';
    at = Digits(at, static_cast<unsigned>(clock.hours().count()), 2);
    *at++ = ':';
    at = Digits(at, static_cast<unsigned>(clock.minutes().count()), 2);
    *at++ = ':';
    Digits(at, static_cast<unsigned>(clock.seconds().count()), 2);
    // The length is passed along because the buffer has no terminating zero.
    text.assign(buffer, sizeof buffer);
}

std::optional<UtcTime> DateTimeText::Parse(std::string_view text) {
    text = Trimmed(text);
    // The order cannot change a result: this form needs a slash after one or two digits, the other
    // a dash after four.
    if (auto time = ParseMonthFirst(text)) return time;
    return ParseYearFirst(text);
}

}  // namespace game

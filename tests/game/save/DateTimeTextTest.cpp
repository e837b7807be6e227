/*
 * Checks that DateTimeText writes a UTC time in one fixed form and reads back that form as well as
 * several phone and ISO forms. At() builds the expected moments, so each text is compared with a
 * time computed independently of the parser. Format is tested on fixed values and at the ends of
 * its range, then Format and Parse together as a round trip. The accepted forms run as a
 * parameterised table, and the last test lists texts that must yield no time.
 */
#include "game/save/DateTimeText.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using namespace std::chrono;

// The time of day is added as plain durations to midnight UTC of the date, so no time zone of the
// machine enters the expected values.
UtcTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return UtcTime{sys_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s};
}

TEST(DateTimeTextTest, WritesTheFixedFormInUtcToWholeSeconds) {
    // The fraction is cut off, not rounded: 13:02:03.999 is still written as second 03.
    EXPECT_EQ(DateTimeText::Format(At(2026, 12, 23, 13, 2, 3) + milliseconds{999}), "12/23/2026 13:02:03");
    EXPECT_EQ(DateTimeText::Format(At(2026, 1, 5, 0, 0, 9)), "01/05/2026 00:00:09");
    EXPECT_EQ(DateTimeText::Format(MIN_UTC_TIME), "01/01/0001 00:00:00");
    // Beyond the years a date can be written in, the nearest end.
    EXPECT_EQ(DateTimeText::Format(MIN_UTC_TIME - hours{1}), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTimeText::Format(UtcTime{sys_days{year{12000} / 1 / 1}}), "12/31/9999 23:59:59");
}

TEST(DateTimeTextTest, ReadsBackWhatItWrites) {
    // Both ends of the writable range and a leap day. The times carry no fraction, since Format
    // drops it and the comparison would then fail.
    for (const UtcTime time : {MIN_UTC_TIME, At(1999, 2, 28, 23, 59, 59), At(2024, 2, 29, 12, 0, 0),
                               At(9999, 12, 31, 23, 59, 59)}) {
        EXPECT_EQ(DateTimeText::Parse(DateTimeText::Format(time)), time) << DateTimeText::Format(time);
    }
}

struct ParseCase {
    // Becomes the suffix of the test's name, so it must be unique and hold letters and digits
    // only.
    const char* name;
    const char* text;
    UtcTime expected;
};

class DateTimeTextParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(DateTimeTextParseTest, ReadsEveryAcceptedForm) {
    EXPECT_EQ(DateTimeText::Parse(GetParam().text), GetParam().expected) << GetParam().text;
}

// In the 12-hour forms 12 AM is hour 0, 12 PM stays 12 and 1 PM is 13. An offset is subtracted to
// reach UTC: 22:02:03+09:00 and 08:02:03-0500 both give 13:02:03. A text without a zone is read as
// UTC.
INSTANTIATE_TEST_SUITE_P(
    Forms, DateTimeTextParseTest,
    testing::Values(
        // The written form, 24-hour.
        ParseCase{"Written", "12/23/2026 13:02:03", At(2026, 12, 23, 13, 2, 3)},
        ParseCase{"WrittenSmallestPadded", "  01/01/0001 00:00:00 ", MIN_UTC_TIME},
        // A phone set to English (US).
        ParseCase{"EnglishAfternoon", "12/23/2026 1:02:03 PM", At(2026, 12, 23, 13, 2, 3)},
        ParseCase{"EnglishMidnight", "1/2/2026 12:00:00 AM", At(2026, 1, 2, 0, 0, 0)},
        ParseCase{"EnglishNoon", "1/2/2026 12:30:00 PM", At(2026, 1, 2, 12, 30, 0)},
        ParseCase{"EnglishSmallest", "1/1/0001 12:00:00 AM", MIN_UTC_TIME},
        // A phone set to Korean.
        ParseCase{"KoreanAfternoon", "2026-12-23 오후 1:02:03", At(2026, 12, 23, 13, 2, 3)},
        ParseCase{"KoreanMidnight", "2026-12-23 오전 12:02:03", At(2026, 12, 23, 0, 2, 3)},
        ParseCase{"KoreanSmallest", "0001-01-01 오전 12:00:00", MIN_UTC_TIME},
        // ISO 8601, with and without a zone and fractions.
        ParseCase{"IsoUtc", "2026-12-23T13:02:03Z", At(2026, 12, 23, 13, 2, 3)},
        ParseCase{"IsoWithoutZone", "2026-12-23T13:02:03", At(2026, 12, 23, 13, 2, 3)},
        ParseCase{"IsoWithSpace", "2026-12-23 13:02:03", At(2026, 12, 23, 13, 2, 3)},
        ParseCase{"IsoEastOffset", "2026-12-23T22:02:03+09:00", At(2026, 12, 23, 13, 2, 3)},
        ParseCase{"IsoWestOffsetWithoutColon", "2026-12-23T08:02:03-0500", At(2026, 12, 23, 13, 2, 3)},
        ParseCase{"IsoFraction", "2026-12-23T13:02:03.250Z", At(2026, 12, 23, 13, 2, 3) + milliseconds{250}},
        ParseCase{"IsoWithoutSeconds", "2026-12-23T13:02Z", At(2026, 12, 23, 13, 2, 0)}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(DateTimeTextTest, RejectsTextsThatNameNoRealMoment) {
    // Each text breaks one rule, such as month 13, 30 February, hour 24, hour 13 or 0 beside an
    // AM/PM mark, an offset of 25 hours, text after the zone, year 0 or a two-digit year.
    for (const char* text : {"", "tomorrow", "12/23/2026", "13/01/2026 00:00:00", "02/30/2026 10:00:00",
                             "12/23/2026 24:00:00", "12/23/2026 13:02:03 PM", "12/23/2026 0:02:03 AM",
                             "12/23/2026 1:02:03 XM", "2026-12-23 정오 1:02:03", "2026-12-23T13:02:03+25:00",
                             "2026-12-23T13:02:03Zjunk", "0000-01-01T00:00:00Z", "12/23/26 13:02:03"}) {
        EXPECT_FALSE(DateTimeText::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace game

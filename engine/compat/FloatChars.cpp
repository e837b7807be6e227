/*
 * Writes a float or double as the shortest decimal text that reads back as the same value, and
 * reads such text again. Writing reduces the magnitude to significant digits and a decimal
 * exponent, lays these out in fixed and in scientific form, keeps the shorter text and puts the
 * sign in front. Reading first measures how much of the input belongs to a number, then gives the
 * C library a copy of just that part. Both directions report failure through the std result types.
 */
#include "engine/compat/FloatChars.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace engine::FloatCharsFallback {
namespace {

// The unnamed last argument only picks the overload. A float must go through strtof: reading it as
// a double and narrowing would round twice and could end on a neighbouring float.
float ReadNumber(const char* text, char** end, float) { return std::strtof(text, end); }
double ReadNumber(const char* text, char** end, double) { return std::strtod(text, end); }

std::string Scientific(const std::string& digits, int exponent);

template <typename Number>
bool ReadsBack(const std::string& digits, int exponent, Number value) {
    return ReadNumber(Scientific(digits, exponent).c_str(), nullptr, Number{}) == value;
}

// The shortest significand that reads back as the value, the one closest to it among those.
// printf's correctly rounded digits usually are it; just above a power of two the interval
// below is half as wide, and then a neighbour in the last digit can be the one that reads back.
template <typename Number>
void ShortestDigits(Number value, std::string& digits, int& exponent) {
    char text[40];
    for (int precision = 0;; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(value));
        char* marker = std::strchr(text, 'e');
        // For 0.00000015 the text is "1.5e-07", which gives the digits "15" and the exponent -7.
        exponent = std::atoi(marker + 1);
        digits.clear();
        for (const char* at = text; at < marker; ++at) {
            if (std::isdigit(static_cast<unsigned char>(*at))) digits += *at;
        }
        // The precision counts digits after the point, so it yields one digit more than its
        // number. The bound of max_digits10 guarantees an end, since that many significant digits
        // identify any value.
        if (ReadsBack(digits, exponent, value) || precision >= std::numeric_limits<Number>::max_digits10) break;
        // At most 17 digits get here, which fit in 64 bits. Zero already reads back at the first
        // precision, so subtracting 1 cannot wrap around.
        const unsigned long long rounded = std::stoull(digits);
        bool found = false;
        for (const unsigned long long neighbour : {rounded + 1, rounded - 1}) {
            std::string candidate = std::to_string(neighbour);
            int candidateExponent = exponent;
            if (candidate.size() != digits.size()) {
                if (candidate.size() < digits.size()) continue;  // 1000 - 1: a shorter form, tried before
                // A carry made the number longer: "999" with exponent 2 becomes 1000, kept as
                // "100" with exponent 3.
                ++candidateExponent;
                candidate.pop_back();
            }
            if (ReadsBack(candidate, candidateExponent, value)) {
                digits = candidate, exponent = candidateExponent, found = true;
                break;
            }
        }
        if (found) break;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Whole numbers are written with their exact digits (123456792, not 123456790), as std does.
template <typename Number>
std::string Fixed(const std::string& digits, int exponent, Number value) {
    const int count = static_cast<int>(digits.size());
    // No digit falls behind the point, so the value is whole. The largest double has 309 digits,
    // which fit in the buffer.
    if (exponent >= count - 1) {
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return text;
    }
    // Digits "12345" with exponent 2 give "123.45"; below, "15" with exponent -3 gives "0.0015".
    if (exponent >= 0) return digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    return "0." + std::string(-exponent - 1, '0') + digits;
}

std::string Scientific(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    char tail[16];
    // The exponent has a sign and at least two digits, as in "1e+05" and "1e+100".
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + tail;
}

template <typename Number>
std::to_chars_result Write(char* first, char* last, Number value) {
    std::string text;
    if (std::isnan(value)) {
        // A comparison with nan is false whatever its sign, so the sign bit is asked instead.
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-inf" : "inf";
    } else {
        std::string digits;
        int exponent = 0;
        ShortestDigits(std::fabs(value), digits, exponent);
        if (value == 0) digits = "0", exponent = 0;
        const std::string fixed = Fixed(digits, exponent, std::fabs(value)), scientific = Scientific(digits, exponent);
        // The sign bit also keeps the minus of negative zero, which is written "-0".
        text = std::signbit(value) ? "-" : "";
        // A tie goes to the fixed form: 10000 stays as it is against "1e+04", while 100000 becomes
        // "1e+05".
        text += fixed.size() <= scientific.size() ? fixed : scientific;
    }
    // The size is checked before anything is copied, so a buffer that is too small stays
    // untouched. No terminating zero is written.
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// The word must be in lower case; the text may be in either case and may end early.
bool Matches(const char* at, const char* last, const char* word) {
    for (; *word; ++word, ++at) {
        if (at == last || std::tolower(static_cast<unsigned char>(*at)) != *word) return false;
    }
    return true;
}

// The length of the longest prefix of [first, last) that from_chars reads in its general form:
// an optional minus, then "inf", "infinity", "nan", "nan(...)", or digits with an optional point
// and exponent. Zero when there is none (no leading plus, spaces or hexadecimal).
std::size_t NumberLength(const char* first, const char* last) {
    const char* at = first;
    if (at != last && *at == '-') ++at;
    // The longer word is tried first, because "inf" would match its beginning too.
    if (Matches(at, last, "infinity")) return at + 8 - first;
    if (Matches(at, last, "inf")) return at + 3 - first;
    if (Matches(at, last, "nan")) {
        at += 3;
        if (at != last && *at == '(') {
            const char* close = at + 1;
            while (close != last && (std::isalnum(static_cast<unsigned char>(*close)) || *close == '_')) ++close;
            // Without the closing bracket only the word counts: "nan(ab" has length 3.
            if (close != last && *close == ')') return close + 1 - first;
        }
        return at - first;
    }
    const auto digit = [&](const char* p) { return p != last && std::isdigit(static_cast<unsigned char>(*p)); };
    bool anyDigit = false;
    while (digit(at)) ++at, anyDigit = true;
    if (at != last && *at == '.') {
        ++at;
        while (digit(at)) ++at, anyDigit = true;
    }
    // A point needs a digit on at least one side: "5." and ".5" are numbers, "." and "-" are not.
    if (!anyDigit) return 0;
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        // The exponent counts only if it has a digit; of "1e+" just the "1" is read.
        if (digit(exponent)) {
            while (digit(exponent)) ++exponent;
            at = exponent;
        }
    }
    return at - first;
}

template <typename Number>
std::from_chars_result Read(const char* first, const char* last, Number& value) {
    const std::size_t length = NumberLength(first, last);
    if (length == 0) return {first, std::errc::invalid_argument};
    // The range need not end in a zero, which strtod requires. The cut also keeps strtod from
    // reading more than was measured: "0x10" is read as 0, stopping at the x.
    const std::string text(first, length);
    errno = 0;
    const Number read = ReadNumber(text.c_str(), nullptr, Number{});
    // ERANGE may also be set for tiny subnormal results, which are valid, so only infinity and
    // zero count as failures. The caller's value is then left unchanged.
    if (errno == ERANGE && (std::isinf(read) || read == 0)) return {first + length, std::errc::result_out_of_range};
    value = read;
    return {first + length, std::errc()};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, float value) { return Write(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, double value) { return Write(first, last, value); }
std::from_chars_result FromChars(const char* first, const char* last, float& value) { return Read(first, last, value); }
std::from_chars_result FromChars(const char* first, const char* last, double& value) { return Read(first, last, value); }

}  // namespace engine::FloatCharsFallback

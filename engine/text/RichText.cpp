/*
 * Turns label markup into spans of text that each have one look. Parse works in three steps:
 * Tokenize cuts the markup into text and recognised tags, PairTags marks the tags that have a
 * partner, and a last walk applies the paired tags and emits the rest as text. The pairing must
 * come before the walk, because an opening tag counts as a tag only if a later one closes it.
 * Tokens hold views into the markup, so it must outlive them; the finished spans own their text.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace engine {
namespace {

enum class TagKind { Color, Size, Italic, Bold };

// One piece of the markup, either text or a tag. For a tag, raw keeps the spelling so that an
// unpaired one can be shown exactly as written, and matched stays false until PairTags finds its
// partner.
struct Token {
    std::string_view raw;  // the characters as written
    bool isTag = false;
    TagKind kind = TagKind::Color;
    bool closing = false;
    Color color;
    int size = 0;
    bool matched = false;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast matters because tolower is undefined for negative values, which the
               // bytes of UTF-8 text can be where char is signed.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Reads digits with an optional fraction and nothing else: "12.5" becomes 12 + 5 * 0.1 and rounds
// to 13, while "12px", ".5" and "0.9" are refused.
std::optional<int> ParseSize(std::string_view value) {
    double number = 0;
    size_t i = 0;
    for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i) number = number * 10 + (value[i] - '0');
    if (i == 0) return std::nullopt;
    if (i < value.size() && value[i] == '.') {
        double scale = 0.1;
        for (++i; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i, scale /= 10) {
            number += (value[i] - '0') * scale;
        }
    }
    if (i != value.size() || number < 1) return std::nullopt;
    // The limit is applied before rounding, so a very long row of digits ends as MAX_SIZE and
    // cannot overflow the integer.
    return int(std::lround(std::min(number, double(RichText::MAX_SIZE))));
}

// The token of a tag's inside (between < and >), if it is a tag we know.
std::optional<Token> ParseTag(std::string_view inside) {
    Token token;
    token.isTag = true;
    static constexpr std::array<std::pair<std::string_view, TagKind>, 4> simple = {
        {{"i", TagKind::Italic}, {"b", TagKind::Bold}, {"color", TagKind::Color}, {"size", TagKind::Size}}};
    if (!inside.empty() && inside[0] == '/') {
        for (auto [name, kind] : simple) {
            // A close tag must be the bare name, so "/color=red" or "/b " with a space is not a
            // tag.
            if (EqualsIgnoringCase(inside.substr(1), name)) {
                token.kind = kind;
                token.closing = true;
                return token;
            }
        }
        return std::nullopt;
    }
    if (EqualsIgnoringCase(inside, "i") || EqualsIgnoringCase(inside, "b")) {
        token.kind = EqualsIgnoringCase(inside, "i") ? TagKind::Italic : TagKind::Bold;
        return token;
    }
    if (StartsWithIgnoringCase(inside, "color=")) {
        auto color = RichText::ParseColor(inside.substr(6));
        if (!color) return std::nullopt;
        token.kind = TagKind::Color;
        token.color = *color;
        return token;
    }
    if (StartsWithIgnoringCase(inside, "size=")) {
        auto size = ParseSize(inside.substr(5));
        if (!size) return std::nullopt;
        token.kind = TagKind::Size;
        token.size = *size;
        return token;
    }
    return std::nullopt;
}

// Covers the whole markup in order without gaps: the raw views of the tokens, joined, give the
// markup back. That is what lets unpaired tags reappear as text in the right place.
std::vector<Token> Tokenize(std::string_view markup) {
    std::vector<Token> tokens;
    size_t textStart = 0;
    auto flushText = [&](size_t end) {
        if (end <= textStart) return;
        Token text;
        text.raw = markup.substr(textStart, end - textStart);
        tokens.push_back(text);
    };
    for (size_t i = 0; i < markup.size();) {
        if (markup[i] == '<') {
            // The nearest '>' closes the tag unless another '<' comes first.
            const size_t end = markup.find_first_of("<>", i + 1);
            // In "a<b<i>x" the first '<' meets another '<' before any '>', so it stays text; the
            // scan goes on and finds <i>, giving "a<b", the tag and "x".
            if (end != std::string_view::npos && markup[end] == '>') {
                if (auto tag = ParseTag(markup.substr(i + 1, end - i - 1))) {
                    // The text before the tag must be flushed first, both to keep the reading
                    // order and because textStart moves past the tag below.
                    flushText(i);
                    tag->raw = markup.substr(i, end - i + 1);
                    tokens.push_back(*tag);
                    i = textStart = end + 1;
                    continue;
                }
            }
        }
        ++i;
    }
    flushText(markup.size());
    return tokens;
}

// A close tag closes the latest open tag of its kind still open; whatever is
// left unpaired stays text.
void PairTags(std::vector<Token>& tokens) {
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].isTag) continue;
        if (!tokens[i].closing) {
            open.push_back(i);
            continue;
        }
        // Searching from the back by kind lets tags overlap: in <b><i>x</b>y</i> the </b> skips
        // the open <i> and pairs with <b>, and </i> still finds its partner afterwards.
        auto opener = std::find_if(open.rbegin(), open.rend(), [&](size_t o) { return tokens[o].kind == tokens[i].kind; });
        if (opener == open.rend()) continue;
        tokens[*opener].matched = tokens[i].matched = true;
        // The base of a reverse iterator lies one element after it, so the step by one is needed
        // to erase the opener itself.
        open.erase(std::next(opener).base());
    }
}

// Adds text to the last span when the look is the same, so literal tags and the text around them
// join into one span. The look passed in must have no text of its own, since it is copied as the
// start of a new span.
void Append(std::vector<TextSpan>& spans, std::string_view text, const TextSpan& look) {
    if (text.empty()) return;
    const bool sameLook = !spans.empty() && spans.back().color == look.color && spans.back().size == look.size &&
                          spans.back().bold == look.bold && spans.back().italic == look.italic;
    if (!sameLook) spans.push_back(look);
    spans.back().text.append(text);
}

}  // namespace

std::vector<TextSpan> RichText::Parse(std::string_view markup) {
    std::vector<Token> tokens = Tokenize(markup);
    PairTags(tokens);
    // Colours and sizes are stacks, so closing an inner tag brings back the outer value. Popping
    // needs no check for empty: a matched close tag always has its opener, of the same kind,
    // earlier in the tokens.
    std::vector<Color> colors;
    std::vector<int> sizes;
    // Counters rather than flags, so that in <b><b>x</b>y</b> the y is still bold.
    int italic = 0, bold = 0;
    std::vector<TextSpan> spans;
    for (const Token& token : tokens) {
        // An unpaired tag is drawn as its own characters, in the look that holds at that point.
        if (!token.isTag || !token.matched) {
            TextSpan look;
            if (!colors.empty()) look.color = colors.back();
            if (!sizes.empty()) look.size = sizes.back();
            look.italic = italic > 0;
            look.bold = bold > 0;
            Append(spans, token.raw, look);
            continue;
        }
        const int step = token.closing ? -1 : 1;
        switch (token.kind) {
            case TagKind::Color:
                token.closing ? colors.pop_back() : colors.push_back(token.color);
                break;
            case TagKind::Size:
                token.closing ? sizes.pop_back() : sizes.push_back(token.size);
                break;
            case TagKind::Italic: italic += step; break;
            case TagKind::Bold: bold += step; break;
        }
    }
    return spans;
}

std::vector<TextSpan> RichText::Plain(std::string_view text) {
    if (text.empty()) return {};
    TextSpan span;
    span.text = text;
    return {span};
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
    // At least two characters are needed, or a lone quote would count as both the opening and the
    // closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::array<int, 8> digits{};
        for (size_t i = 0; i < hex.size(); ++i) {
            const int c = std::tolower(static_cast<unsigned char>(hex[i]));
            if (std::isdigit(c)) digits[i] = c - '0';
            else if (c >= 'a' && c <= 'f') digits[i] = c - 'a' + 10;
            else return std::nullopt;
        }
        const bool shortForm = hex.size() <= 4;
        const size_t channels = shortForm ? hex.size() : hex.size() / 2;
        // Alpha starts at 1, so forms without an alpha digit come out opaque.
        std::array<float, 4> rgba{1, 1, 1, 1};
        for (size_t i = 0; i < channels; ++i) {
            // A short digit stands for itself written twice, and d * 16 + d is d * 17: 8 gives 136
            // (0x88) and f gives 255. In the long form "80" gives 8 * 16 + 0 = 128.
            const int byte = shortForm ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1];
            rgba[i] = byte / 255.0f;
        }
        return Color(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
    static constexpr std::array<std::pair<std::string_view, uint32_t>, 24> names = {{
        {"aqua", 0x00ffff},  {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},  {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"gray", 0x808080},
        {"green", 0x008000}, {"grey", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
        {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},
        {"orange", 0xffa500}, {"pink", 0xffc0cb},    {"purple", 0x800080},    {"red", 0xff0000},
        {"silver", 0xc0c0c0}, {"teal", 0x008080},    {"white", 0xffffff},     {"yellow", 0xffff00},
    }};
    for (auto [name, rgb] : names) {
        if (EqualsIgnoringCase(value, name)) return Color::Hex(rgb);
    }
    return std::nullopt;
}

}  // namespace engine

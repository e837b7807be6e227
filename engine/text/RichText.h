#pragma once
// Rich-text markup of labels: <color=red>, <color=#rrggbb> or <color=#rrggbbaa>
// closed by </color>, <size=N>…</size>, <i>…</i> and <b>…</b>, nested freely.
// A tag that is unknown, malformed or never closed (and a close tag that
// closes nothing) is kept as literal text, so any input shows something sane.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text in one look; an unset colour or size is the label's own.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<int> size;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextSpan&) const = default;
};

class RichText {
public:
    static constexpr int MAX_SIZE = 400;

    // Spans in reading order; neighbours of the same look are merged and
    // empty spans are left out.
    static std::vector<TextSpan> Parse(std::string_view markup);
    // The whole text as one span, tags and all.
    static std::vector<TextSpan> Plain(std::string_view text);
    // A colour name (red, green, blue, yellow, white, black, orange, cyan,
    // magenta, grey/gray, lime, purple, …; any case) or #rgb, #rgba, #rrggbb,
    // #rrggbbaa; optionally in quotes.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine

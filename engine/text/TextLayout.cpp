/*
 * Turns a text into runs with a look and a rectangle each. Build gets spans from RichText and
 * hands them to BuildAtSize, which resolves each span to a Look, feeds it to a LineBreaker, then
 * measures the finished lines and places their pieces in the box. With a best fit asked for, Build
 * repeats that whole pass at other base sizes, since a changed size also changes where the lines
 * break.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

// Two neighbouring stretches of text merge into one piece exactly when their looks compare equal,
// so a field added here also splits pieces.
struct Look {
    int size = 0;
    int fontStyle = 0;
    Color color;
    bool operator==(const Look&) const = default;
};

// The width is 0 while a piece waits in a word; Append measures it once it is on a line.
struct Piece {
    std::string text;
    Look look;
    float width = 0;
};

// The width is the sum of the pieces' widths and must be kept in step whenever a piece changes.
struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    int emptySize = 0;  // the height of a line without text comes from this size
};

// The lead byte gives the length: 0xEA starts a three-byte character, since 0xEA >> 4 is 0xE. The
// bytes after it are not checked, so the caller limits the result to what is left of the text.
size_t CodepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte: step over it alone
}

// Greedy line breaking: words (text up to and including the spaces after it,
// across looks) go on the current line while they fit.
class LineBreaker {
public:
    LineBreaker(Font& font, float maxWidth, int firstSize) : font_(font), maxWidth_(maxWidth) {
        // There is a line from the start, so lines_.back() is valid until Finish moves the lines
        // out.
        lines_.push_back({{}, 0, firstSize});
    }

    // Called once per span, in order. A word stays open between calls, so one whose letters change
    // look halfway is still placed as a whole.
    void Add(std::string_view text, const Look& look) {
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r') continue;
            if (c == '\n') {
                // The open word belongs to the line being ended, so it is placed before the trim.
                // A newline at the very end of the text leaves an empty last line, which counts in
                // the height.
                EndWord();
                TrimTrailingSpaces(lines_.back());
                lines_.push_back({{}, 0, look.size});
                continue;
            }
            // A word ends at the first character after its spaces: in "ab cd" the c sends "ab " to
            // the line.
            if (c != ' ' && afterSpace_) EndWord();
            afterSpace_ = c == ' ';
            if (word_.empty() || !(word_.back().look == look)) word_.push_back({"", look, 0});
            word_.back().text.push_back(c);
        }
    }

    std::vector<Line> Finish() {
        EndWord();
        return std::move(lines_);
    }

private:
    float Measure(const Piece& piece) { return float(font_.MeasureWidth(piece.text, piece.look.size, piece.look.fontStyle)); }
    // The small slack keeps float rounding from breaking a line that fits exactly.
    bool Fits(float width) const { return maxWidth_ <= 0 || width <= maxWidth_ + 0.01f; }

    // The line's width if the pieces were appended to it.
    float WidthWith(const Line& line, const std::vector<Piece>& added) {
        // Text that joins the last piece is measured together with it, because kerning can make
        // the joined width differ from the sum. So the last piece's width is taken off first: with
        // "ab" on the line and "c" added in the same look, the result is the width of "abc".
        float width = line.width;
        Piece tail;
        bool haveTail = false;
        if (!line.pieces.empty()) {
            tail = line.pieces.back();
            width -= tail.width;
            haveTail = true;
        }
        for (const Piece& piece : added) {
            if (haveTail && tail.look == piece.look) {
                tail.text += piece.text;
                continue;
            }
            if (haveTail) width += Measure(tail);
            tail = piece;
            haveTail = true;
        }
        return haveTail ? width + Measure(tail) : width;
    }

    void Append(Line& line, const std::vector<Piece>& added) {
        for (const Piece& piece : added) {
            if (!line.pieces.empty() && line.pieces.back().look == piece.look) {
                line.pieces.back().text += piece.text;
            } else {
                line.pieces.push_back(piece);
            }
            // Measured again after every merge, which also replaces the 0 that a word's pieces
            // arrive with.
            line.pieces.back().width = Measure(line.pieces.back());
        }
        line.width = 0;
        for (const Piece& piece : line.pieces) line.width += piece.width;
    }

    void TrimTrailingSpaces(Line& line) {
        while (!line.pieces.empty()) {
            Piece& last = line.pieces.back();
            const size_t end = last.text.find_last_not_of(' ');
            // A piece of nothing but spaces goes entirely, and the trim carries on into the piece
            // before it, whatever its look.
            if (end == std::string::npos) {
                line.width -= last.width;
                line.pieces.pop_back();
                continue;
            }
            if (end + 1 < last.text.size()) {
                line.width -= last.width;
                last.text.erase(end + 1);
                last.width = Measure(last);
                line.width += last.width;
            }
            break;
        }
    }

    void NewLine() {
        Line& last = lines_.back();
        TrimTrailingSpaces(last);
        // Taken before the push, which may move the lines and leave the reference dangling.
        const int size = last.pieces.empty() ? last.emptySize : last.pieces.back().look.size;
        lines_.push_back({{}, 0, size});
    }

    // Tries the current line, then a fresh one, and splits the word only if both are too narrow.
    // The test uses the word without its trailing spaces, but the word is appended with them, so
    // that the next word is measured after the gap.
    void EndWord() {
        if (word_.empty()) return;
        std::vector<Piece> word = std::move(word_);
        word_.clear();
        afterSpace_ = false;
        // The spaces after a word may hang past the edge; they vanish at a break.
        std::vector<Piece> visible = word;
        while (!visible.empty()) {
            const size_t end = visible.back().text.find_last_not_of(' ');
            if (end != std::string::npos) {
                visible.back().text.erase(end + 1);
                break;
            }
            visible.pop_back();
        }
        if (Fits(WidthWith(lines_.back(), visible))) {
            Append(lines_.back(), word);
            return;
        }
        // On an empty line a break would gain no room, so the word goes straight to being split.
        if (!lines_.back().pieces.empty()) {
            NewLine();
            if (Fits(WidthWith(lines_.back(), visible))) {
                Append(lines_.back(), word);
                return;
            }
        }
        BreakBetweenCharacters(word);
    }

    // A word wider than a whole line is split where it must.
    void BreakBetweenCharacters(const std::vector<Piece>& word) {
        for (const Piece& piece : word) {
            for (size_t i = 0; i < piece.text.size();) {
                // Limited to the bytes left, so a character cut off at the end of the piece is not
                // read past.
                const size_t length = std::min(CodepointLength(static_cast<unsigned char>(piece.text[i])),
                                               piece.text.size() - i);
                const std::vector<Piece> character = {{piece.text.substr(i, length), piece.look, 0}};
                const bool space = piece.text[i] == ' ';
                // A line takes at least one character even if the box is narrower than that, so no
                // empty lines pile up. A space never starts a new line here. With room for 50 and
                // characters adding 20 each, two go on a line and the third, reaching 60, starts
                // the next.
                if (!space && !lines_.back().pieces.empty() && !Fits(WidthWith(lines_.back(), character))) NewLine();
                Append(lines_.back(), character);
                i += length;
            }
        }
    }

    Font& font_;
    float maxWidth_;
    std::vector<Line> lines_;
    std::vector<Piece> word_;
    bool afterSpace_ = false;
};

TextLayout BuildAtSize(Font& font, const std::vector<TextSpan>& spans, const TextStyle& style, Vector2 box,
                       int baseSize) {
    TextLayout layout;
    layout.fontSize = baseSize;
    if (spans.empty()) return layout;
    // Tagged sizes shrink in proportion with the base: at base 24 for a style of 32 the scale is
    // 0.75, so a tag of 20 with a markup scale of 2 counts as 40 and is laid out at 30.
    const float scale = float(baseSize) / float(std::max(style.size, 1));
    auto scaled = [scale](int size) { return std::max(1, int(std::lround(size * scale))); };
    const float maxWidth = style.wrap ? box.x : 0;
    auto spanSize = [&style](const TextSpan& span) {
        return span.size ? std::max(1, int(std::lround(*span.size * style.markupSizeScale))) : style.size;
    };
    LineBreaker breaker(font, maxWidth, scaled(spanSize(spans.front())));
    for (const TextSpan& span : spans) {
        Look look;
        look.size = scaled(spanSize(span));
        look.fontStyle = ((style.bold || span.bold) ? Font::BOLD : 0) | ((style.italic || span.italic) ? Font::ITALIC : 0);
        look.color = span.color.value_or(style.color);
        breaker.Add(span.text, look);
    }
    const std::vector<Line> lines = breaker.Finish();

    struct Metrics {
        float ascent = 0, height = 0;
    };
    std::vector<Metrics> metrics;
    for (const Line& line : lines) {
        Metrics m;
        if (line.pieces.empty()) {
            m = {float(font.Ascent(line.emptySize)), font.LineSkip(line.emptySize) * style.lineSpacing};
        }
        // The tallest piece sets the line's ascent and height, so mixed sizes share one baseline.
        for (const Piece& piece : line.pieces) {
            m.ascent = std::max(m.ascent, float(font.Ascent(piece.look.size)));
            m.height = std::max(m.height, font.LineSkip(piece.look.size) * style.lineSpacing);
        }
        metrics.push_back(m);
        layout.size.x = std::max(layout.size.x, line.width);
        layout.size.y += m.height;
    }
    layout.lineCount = int(lines.size());
    layout.fits = (box.x <= 0 || layout.size.x <= box.x + 0.5f) && (box.y <= 0 || layout.size.y <= box.y + 0.5f);

    const float boxWidth = box.x > 0 ? box.x : layout.size.x;
    const float boxHeight = box.y > 0 ? box.y : layout.size.y;
    float top = 0;
    // Negative when the text is taller than the box: 140 in 100 gives -20, so it overflows equally
    // above and below.
    if (style.vertical == VerticalAlign::Middle) top = (boxHeight - layout.size.y) / 2;
    if (style.vertical == VerticalAlign::Bottom) top = boxHeight - layout.size.y;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        float x = 0;
        if (style.horizontal == HorizontalAlign::Center) x = (boxWidth - line.width) / 2;
        if (style.horizontal == HorizontalAlign::Right) x = boxWidth - line.width;
        for (const Piece& piece : line.pieces) {
            // Lowers smaller text to the baseline: an ascent of 20 on a line with 30 starts 10
            // further down.
            const float y = top + metrics[i].ascent - font.Ascent(piece.look.size);
            // Only the stored position is rounded to whole pixels; x keeps its fraction, so the
            // rounding does not add up along the line.
            layout.runs.push_back({piece.text, piece.look.size, piece.look.fontStyle, piece.look.color,
                                   {std::round(x), std::round(y), piece.width, float(font.Height(piece.look.size))}});
            x += piece.width;
        }
        top += metrics[i].height;
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Build(Font& font, std::string_view text, const TextStyle& style, Vector2 box) {
    const std::vector<TextSpan> spans = style.richText ? RichText::Parse(text) : RichText::Plain(text);
    TextLayout best = BuildAtSize(font, spans, style, box, style.size);
    if (style.bestFitMinSize <= 0 || best.fits) return best;
    // The largest size that fits, by bisection (a smaller size never needs more room).
    int low = std::min(style.bestFitMinSize, style.size), high = style.size - 1;
    // The smallest size is the answer even when it does not fit; the search then ends at once.
    best = BuildAtSize(font, spans, style, box, low);
    // Here best is the layout at low and fits, and sizes above high are ruled out.
    while (best.fits && low < high) {
        // Rounded up so that the range shrinks each time: with low 10 and high 11, a middle of 10
        // that fits would repeat forever.
        const int middle = (low + high + 1) / 2;
        TextLayout attempt = BuildAtSize(font, spans, style, box, middle);
        if (attempt.fits) {
            best = std::move(attempt);
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

}  // namespace engine

#include "engine/render/DrawList.h"

#include <algorithm>
#include <climits>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr size_t NONE = SIZE_MAX;

// Where each hash occurs in a list: (hash, place) pairs, sorted.
class Occurrences {
public:
    explicit Occurrences(const std::vector<DrawCommand>& list) {
        at_.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) at_.emplace_back(list[i].hash, i);
        std::sort(at_.begin(), at_.end());
    }
    // The first place at or after `from` with this hash; NONE if there is none.
    size_t FirstFrom(uint64_t hash, size_t from) const {
        const auto place = std::lower_bound(at_.begin(), at_.end(), std::pair{hash, from});
        return place != at_.end() && place->first == hash ? place->second : NONE;
    }

private:
    std::vector<std::pair<uint64_t, size_t>> at_;
};

// Whole pixels around a shape's extent, with one to spare for rounding and filtering.
SDL_Rect around(float x0, float y0, float x1, float y1) {
    const int left = int(std::floor(x0)) - 1, top = int(std::floor(y0)) - 1;
    return {left, top, int(std::ceil(x1)) + 1 - left, int(std::ceil(y1)) + 1 - top};
}

SDL_Rect boundsOf(const DrawCommand& command, const SDL_Vertex* vertices) {
    if (command.kind == DrawCommand::Kind::Triangles) {
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (uint32_t i = 0; i < command.vertexCount; ++i) {
            x0 = std::min(x0, vertices[i].position.x), x1 = std::max(x1, vertices[i].position.x);
            y0 = std::min(y0, vertices[i].position.y), y1 = std::max(y1, vertices[i].position.y);
        }
        return command.vertexCount ? around(x0, y0, x1, y1) : SDL_Rect{};
    }
    const SDL_FRect& d = command.destination;
    if (command.rotation == 0) return around(d.x, d.y, d.x + d.w, d.y + d.h);
    const float turn = command.rotation * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn), s = std::sin(turn);
    const float cx = d.x + command.centre.x, cy = d.y + command.centre.y;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const SDL_FPoint corner : {SDL_FPoint{d.x, d.y}, SDL_FPoint{d.x + d.w, d.y}, SDL_FPoint{d.x, d.y + d.h},
                                    SDL_FPoint{d.x + d.w, d.y + d.h}}) {
        const float x = cx + (corner.x - cx) * c - (corner.y - cy) * s;
        const float y = cy + (corner.x - cx) * s + (corner.y - cy) * c;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    return around(x0, y0, x1, y1);
}

// The whole pixels inside a rectangle: each one's centre lies inside, so a rasteriser fills it.
SDL_Rect inside(const SDL_FRect& d) {
    const int left = int(std::ceil(d.x)), top = int(std::ceil(d.y));
    return {left, top, std::max(0, int(std::floor(d.x + d.w)) - left), std::max(0, int(std::floor(d.y + d.h)) - top)};
}

// What an upright copy surely paints opaquely: the part of its destination whose every sample
// falls on opaque texels. A linear filter mixes each sample with the neighbouring texels, so
// away from the texture's edges (where it repeats the edge texel) half a texel is kept clear of
// what is not opaque.
SDL_Rect copyCover(const DrawCommand& command) {
    const SDL_Rect& s = command.source;
    const Texture& texture = *command.texture;
    if (s.w <= 0 || s.h <= 0) return {};
    const bool linear = command.filter == TextureFilter::Linear;
    const int grow = linear ? 1 : 0;
    const SDL_Rect part = texture.OpaquePart({s.x - grow, s.y - grow, s.w + 2 * grow, s.h + 2 * grow});
    if (part.w <= 0 || part.h <= 0) return {};
    auto margin = [&](int edge, int textureEdge) { return linear && edge != textureEdge ? 0.5f : 0.0f; };
    float u0 = std::max(float(part.x) + margin(part.x, 0), float(s.x));
    float u1 = std::min(float(part.x + part.w) - margin(part.x + part.w, texture.Width()), float(s.x + s.w));
    const float v0 = std::max(float(part.y) + margin(part.y, 0), float(s.y));
    const float v1 = std::min(float(part.y + part.h) - margin(part.y + part.h, texture.Height()), float(s.y + s.h));
    if (u1 <= u0 || v1 <= v0) return {};
    if (command.flip & SDL_FLIP_HORIZONTAL) u0 = float(2 * s.x + s.w) - std::exchange(u1, float(2 * s.x + s.w) - u0);
    float top = v0, bottom = v1;
    if (command.flip & SDL_FLIP_VERTICAL) top = float(2 * s.y + s.h) - v1, bottom = float(2 * s.y + s.h) - v0;
    const SDL_FRect& d = command.destination;
    const float sx = d.w / float(s.w), sy = d.h / float(s.h);
    return inside({d.x + (u0 - float(s.x)) * sx, d.y + (top - float(s.y)) * sy, (u1 - u0) * sx, (bottom - top) * sy});
}

// What a command surely paints opaquely, hiding what lies beneath: an opaque fill's inside, an
// upright copy's opaque part at full alpha.
SDL_Rect coverOf(const DrawCommand& command) {
    if (command.colour.a != 255 || command.rotation != 0) return {};
    switch (command.kind) {
        case DrawCommand::Kind::Fill:
            return DirtyArea::Intersection(inside(command.destination), command.clip);
        case DrawCommand::Kind::Copy:
            return DirtyArea::Intersection(copyCover(command), command.clip);
        case DrawCommand::Kind::Triangles:
            return {};
    }
    return {};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect around(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    return DirtyArea::Union(a, b);
}

// The largest opaque covers met so far, walking a list from its last command back, inside one
// area: what an earlier command draws where they cover it together never shows. A few are
// enough: what hides most is a few large boxes (a panel's pieces, a backdrop).
class Covers {
public:
    static constexpr size_t KEPT = 16;
    // Pieces looked at, at most, before what is left of a part is taken as not hidden.
    static constexpr int BUDGET = 64;

    explicit Covers(const SDL_Rect& area) : area_(area) {}
    // What the covers leave of `part`: a few rectangles apart from one another, unless there are
    // more, and the rectangle around them all; empty when they hide it all.
    struct Left {
        static constexpr int MOST = 4;
        std::array<SDL_Rect, MOST> pieces{};
        int count = 0;  // MOST + 1: more than MOST
        SDL_Rect around{};
        void Add(const SDL_Rect& piece) {
            if (count < MOST) pieces[size_t(count)] = piece;
            count = std::min(count + 1, MOST + 1);
            around = engine::around(around, piece);
        }
    };
    Left Uncovered(const SDL_Rect& part) const {
        int budget = BUDGET;
        Left left;
        Remainder(part, 0, budget, left);
        return left;
    }
    void Add(const SDL_Rect& cover) {
        const SDL_Rect kept = DirtyArea::Intersection(cover, area_);
        const int64_t pixels = int64_t(kept.w) * kept.h;
        if (pixels == 0) return;
        if (count_ < covers_.size()) {
            covers_[count_++] = kept;
            return;
        }
        auto smallest = std::min_element(covers_.begin(), covers_.end(), [](const SDL_Rect& a, const SDL_Rect& b) {
            return int64_t(a.w) * a.h < int64_t(b.w) * b.h;
        });
        if (int64_t(smallest->w) * smallest->h < pixels) *smallest = kept;
    }

private:
    // Adds to `left` what the covers from `from` on leave of `part`: what one cover leaves of it
    // (up to four pieces around it) is handed to the others.
    void Remainder(const SDL_Rect& part, size_t from, int& budget, Left& left) const {
        for (size_t i = from; i < count_; ++i) {
            const SDL_Rect& cover = covers_[i];
            const SDL_Rect both = DirtyArea::Intersection(part, cover);
            if (both.w <= 0 || both.h <= 0) continue;
            if (contains(cover, part)) return;
            const int px1 = part.x + part.w, py1 = part.y + part.h, bx1 = both.x + both.w, by1 = both.y + both.h;
            const std::array<SDL_Rect, 4> rest{SDL_Rect{part.x, part.y, part.w, both.y - part.y},
                                               SDL_Rect{part.x, by1, part.w, py1 - by1},
                                               SDL_Rect{part.x, both.y, both.x - part.x, both.h},
                                               SDL_Rect{bx1, both.y, px1 - bx1, both.h}};
            for (const SDL_Rect& piece : rest) {
                if (piece.w <= 0 || piece.h <= 0) continue;
                if (--budget < 0) {
                    left.Add(piece);
                } else {
                    Remainder(piece, i + 1, budget, left);
                }
            }
            return;
        }
        left.Add(part);
    }

    SDL_Rect area_;
    std::array<SDL_Rect, KEPT> covers_{};
    size_t count_ = 0;
};

// Mixes whole words (a frame hashes every draw, so bytes one by one cost too much).
class Hasher {
public:
    template <typename T>
    void Add(const T& value) {
        static_assert(sizeof(T) <= sizeof(uint64_t));
        uint64_t word = 0;
        std::memcpy(&word, &value, sizeof value);
        Mix(word);
    }
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= sizeof(uint64_t); size -= sizeof(uint64_t), bytes += sizeof(uint64_t)) {
            uint64_t word;
            std::memcpy(&word, bytes, sizeof word);
            Mix(word);
        }
        uint64_t rest = 0;
        std::memcpy(&rest, bytes, size);
        Mix(rest);
    }
    uint64_t Value() const { return hash_; }

private:
    void Mix(uint64_t word) {
        hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ull;
        hash_ ^= hash_ >> 29;
    }

    uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
}

void DrawList::Add(DrawCommand command, const SDL_Vertex* vertices, size_t vertexCount) {
    command.firstVertex = uint32_t(vertices_.size());
    command.vertexCount = uint32_t(vertexCount);
    command.filled = DirtyArea::Intersection(boundsOf(command, vertices), command.clip);
    command.bounds = command.seen.w > 0 ? DirtyArea::Intersection(command.filled, command.seen) : command.filled;
    if (command.bounds.w <= 0 || command.bounds.h <= 0) return;
    command.cover = coverOf(command);
    command.visible = command.bounds;
    Hasher hash;
    hash.Add(command.kind), hash.Add(command.blend), hash.Add(command.flip), hash.Add(command.filter);
    hash.Add(command.colour.r), hash.Add(command.colour.g), hash.Add(command.colour.b), hash.Add(command.colour.a);
    hash.Add(command.texture.get());
    hash.Add(command.source.x), hash.Add(command.source.y), hash.Add(command.source.w), hash.Add(command.source.h);
    hash.Add(command.destination.x), hash.Add(command.destination.y);
    hash.Add(command.destination.w), hash.Add(command.destination.h);
    hash.Add(command.rotation), hash.Add(command.centre.x), hash.Add(command.centre.y);
    hash.Add(command.clip.x), hash.Add(command.clip.y), hash.Add(command.clip.w), hash.Add(command.clip.h);
    if (vertexCount) hash.AddBytes(vertices, vertexCount * sizeof(SDL_Vertex));
    command.hash = hash.Value();
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    commands_.push_back(std::move(command));
}

bool DrawList::Same(const DrawCommand& mine, const DrawList& other, const DrawCommand& theirs) const {
    const DrawCommand &a = mine, &b = theirs;
    return a.hash == b.hash && a.kind == b.kind && a.blend == b.blend && a.flip == b.flip && a.filter == b.filter &&
           a.colour == b.colour && a.texture == b.texture && SDL_RectEquals(&a.source, &b.source) &&
           a.destination.x == b.destination.x && a.destination.y == b.destination.y &&
           a.destination.w == b.destination.w && a.destination.h == b.destination.h && a.rotation == b.rotation &&
           a.centre.x == b.centre.x && a.centre.y == b.centre.y && SDL_RectEquals(&a.clip, &b.clip) &&
           a.vertexCount == b.vertexCount &&
           (a.vertexCount == 0 ||
            std::memcmp(VerticesOf(a), other.VerticesOf(b), a.vertexCount * sizeof(SDL_Vertex)) == 0);
}

bool DrawList::TrimToSeen(DrawCommand& command) {
    if (command.kind != DrawCommand::Kind::Copy || command.rotation != 0 || !command.texture) return true;
    const SDL_Rect& s = command.source;
    SDL_Rect seen = command.texture->Seen(s);
    if (command.filter == TextureFilter::Linear) seen = {seen.x - 1, seen.y - 1, seen.w + 2, seen.h + 2};
    const SDL_Rect kept = DirtyArea::Intersection(s, seen);
    if (kept.w <= 0 || kept.h <= 0) return false;
    if (kept.w == s.w && kept.h == s.h) return true;
    // The copy itself stays as it is (its samples land where they did); the pixels whose samples can
    // fall on seen texels are only noted.
    const SDL_FRect& d = command.destination;
    const float sx = d.w / float(s.w), sy = d.h / float(s.h);
    int left = kept.x - s.x, top = kept.y - s.y;
    if (command.flip & SDL_FLIP_HORIZONTAL) left = s.x + s.w - (kept.x + kept.w);
    if (command.flip & SDL_FLIP_VERTICAL) top = s.y + s.h - (kept.y + kept.h);
    const float x0 = d.x + float(left) * sx, y0 = d.y + float(top) * sy;
    command.seen = DirtyArea::Intersection(command.clip, around(x0, y0, x0 + float(kept.w) * sx, y0 + float(kept.h) * sy));
    return command.seen.w > 0 && command.seen.h > 0;
}

void DrawList::DropHidden() {
    Covers covers({INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX});
    for (size_t i = commands_.size(); i-- > 0;) {
        DrawCommand& command = commands_[i];
        command.visible = covers.Uncovered(command.bounds).around;
        if (command.visible.w > 0) covers.Add(command.cover);
    }
    // A dropped command's vertices stay, unused, in vertices_.
    std::erase_if(commands_, [](const DrawCommand& command) { return command.visible.w <= 0; });
}

void DrawList::ShownWithin(const SDL_Rect& area, std::vector<Shown>& shown) const {
    shown.clear();
    Covers covers(area);
    for (size_t i = commands_.size(); i-- > 0;) {
        const DrawCommand& command = commands_[i];
        const SDL_Rect part = DirtyArea::Intersection(command.visible, area);
        if (part.w <= 0 || part.h <= 0) continue;
        const Covers::Left left = covers.Uncovered(part);
        if (left.count == 0) continue;
        // Drawn piece by piece, each through its own clip, when that spares pixels enough for the
        // extra draws and their clips.
        int64_t inPieces = 0;
        for (int p = 0; p < std::min(left.count, Covers::Left::MOST); ++p) inPieces += DirtyArea::PixelsOf(left.pieces[size_t(p)]);
        const bool apart = left.count > 1 && left.count <= Covers::Left::MOST &&
                           inPieces + (left.count - 1) * (DRAW_COST_PIXELS + CLIP_COST_PIXELS) <
                               DirtyArea::PixelsOf(left.around);
        for (int p = apart ? left.count : 1; p-- > 0;) {
            shown.push_back({uint32_t(i), apart ? left.pieces[size_t(p)] : left.around, apart});
        }
        covers.Add(command.cover);
    }
    std::reverse(shown.begin(), shown.end());
}

SDL_Rect DrawList::ClipFor(const Shown& shown, const SDL_Rect& area) const {
    const DrawCommand& command = commands_[shown.place];
    const SDL_Rect fills = DirtyArea::Intersection(command.filled, area);
    if (shown.piece || DirtyArea::PixelsOf(fills) - DirtyArea::PixelsOf(shown.part) > CLIP_COST_PIXELS) return shown.part;
    return DirtyArea::Intersection(command.clip, area);
}

DirtyArea DrawList::ChangedSince(const DrawList& shown) const {
    // Pairs the two lists in order, as a text diff pairs lines: equal commands at the same place
    // pair up; otherwise the nearer of "the shown commands up to the next one equal to this one
    // were dropped" and "this frame's commands up to the next one equal to the shown one were
    // added" is taken, and a command found in neither is a replacement. Whatever stays unpaired
    // changed.
    DirtyArea changed;
    const std::vector<DrawCommand>& before = shown.commands_;
    const std::vector<DrawCommand>& after = commands_;
    // Looked up only once the lists part: most frames pair every draw at its place.
    std::optional<Occurrences> inBefore, inAfter;
    size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        if (Same(after[j], shown, before[i])) {
            ++i, ++j;
            continue;
        }
        if (!inBefore) inBefore.emplace(before), inAfter.emplace(after);
        size_t dropped = inBefore->FirstFrom(after[j].hash, i);
        if (dropped != NONE && !Same(after[j], shown, before[dropped])) dropped = NONE;
        size_t added = inAfter->FirstFrom(before[i].hash, j);
        if (added != NONE && !shown.Same(before[i], *this, after[added])) added = NONE;
        if (dropped == NONE && added == NONE) {
            changed.Add(after[j++].visible);
            changed.Add(before[i++].visible);
        } else if (added == NONE || (dropped != NONE && dropped - i <= added - j)) {
            while (i < dropped) changed.Add(before[i++].visible);
        } else {
            while (j < added) changed.Add(after[j++].visible);
        }
    }
    while (i < before.size()) changed.Add(before[i++].visible);
    while (j < after.size()) changed.Add(after[j++].visible);
    return changed;
}

}  // namespace engine

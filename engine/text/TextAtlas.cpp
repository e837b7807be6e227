/*
 * Keeps rendered text runs by key, most of them packed into shared pages, and hands out the
 * texture and rectangle to draw each from. Find and Add both begin with StartFrameIfNew, which
 * does the work put off until nothing has been drawn in the new frame, and both end by marking the
 * entry as drawn. Those marks steer all forgetting: PageToMakeOver and LetOwnTexturesGo pass over
 * what this frame has used. The count and pixels of textures outside the pages must follow each
 * entry that is added, moved or erased.
 */
#include "engine/text/TextAtlas.h"

#include <algorithm>
#include <utility>

namespace engine {

std::optional<RunPicture> TextAtlas::Find(std::string_view key) {
    // Must come before the lookup, since starting a frame can forget entries or move them to
    // another picture.
    StartFrameIfNew();
    const auto found = index_.find(key);
    if (found == index_.end()) return std::nullopt;
    Entry& entry = *found->second;
    Drawn(entry);
    return entry.picture;
}

RunPicture TextAtlas::Add(std::string_view key, SurfacePtr run) {
    StartFrameIfNew();
    if (const auto found = index_.find(key); found != index_.end()) Erase(found->second);
    Entry& entry = entries_.emplace_front();
    entry.key = std::string(key);
    // The index key is a view of entry.key, so the string has to be in its final place first.
    index_.emplace(entry.key, entries_.begin());
    if (run && (run->w <= 0 || run->h <= 0)) run.reset();
    // Write copies whole 32-bit texels, so other formats are converted. If that fails the run
    // becomes null and is remembered like one that could not be rendered.
    if (run && run->format->format != SDL_PIXELFORMAT_ARGB8888) {
        run.reset(SDL_ConvertSurfaceFormat(run.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (run && !Place(*run, true, entry)) {
        entry.picture = {renderer_.CreateTexture(run.get(), TextureFilter::Linear), {0, 0, run->w, run->h}};
        entry.pixels = Texture::StoredPixels(run->w, run->h);
        if (run->w + 2 * RING <= PAGE_WIDTH && run->h + 2 * RING <= PAGE_HEIGHT) {
            // Only for want of room: kept to move into a page, which the next frame makes.
            wantedRoom_ = true;
            ++stats_.standIns;
            entry.pixels += size_t(run->w) * size_t(run->h);
            entry.kept = std::move(run);
        }
    }
    // A null run is counted here too, with no pixels, so the limit on the number of textures also
    // bounds remembered failures.
    if (entry.page == NO_PAGE) ++ownTextures_, ownPixels_ += entry.pixels;
    // Marked before the limits are applied, or the new entry could be the one let go.
    Drawn(entry);
    const RunPicture picture = entry.picture;
    LetOwnTexturesGo();
    return picture;
}

size_t TextAtlas::StoredPixels() const {
    return pages_.size() * Texture::StoredPixels(PAGE_WIDTH, PAGE_HEIGHT) + ownPixels_;
}

void TextAtlas::Clear() {
    // The index goes first because its keys are views of the entries' strings.
    index_.clear();
    entries_.clear();
    pages_.clear();
    ownTextures_ = ownPixels_ = 0;
    wantedRoom_ = false;
}

void TextAtlas::StartFrameIfNew() {
    const uint64_t frame = renderer_.FramesBegun();
    if (frame == frame_) return;
    frame_ = frame;
    // Nothing is drawn from any page yet, so any may be made over.
    if (std::exchange(wantedRoom_, false)) {
        if (const auto page = PageToMakeOver()) MakeOver(*page);
        MoveStandIns();
    }
    LetOwnTexturesGo();
}

void TextAtlas::Drawn(Entry& entry) {
    // A run drawn several times in a frame adds its pixels to the page once.
    if (entry.drawnFrame == frame_) return;
    entry.drawnFrame = frame_;
    if (entry.page == NO_PAGE) return;
    Page& page = pages_[size_t(entry.page)];
    if (page.drawnFrame != frame_) page.drawnFrame = frame_, page.drawnPixels = 0;
    page.drawnPixels += entry.pixels;
}

bool TextAtlas::Place(const SDL_Surface& run, bool mayMakeOver, Entry& entry) {
    const int width = run.w + 2 * RING, height = run.h + 2 * RING;
    if (width > PAGE_WIDTH || height > PAGE_HEIGHT) return false;
    for (size_t page = 0; page < pages_.size(); ++page) {
        if (const auto corner = pages_[page].shelves.Place(width, height)) return Write(int(page), *corner, run, entry);
    }
    if (pages_.size() < PAGES) {
        if (auto texture = renderer_.CreateTexture(PAGE_WIDTH, PAGE_HEIGHT, TextureFilter::Linear)) {
            Page& page = pages_.emplace_back();
            page.texture = std::move(texture);
            page.madeOver = ++pagesMade_;
            // A fresh page cannot refuse the run, because its size was checked against the page
            // above.
            return Write(int(pages_.size() - 1), *page.shelves.Place(width, height), run, entry);
        }
    }
    if (!mayMakeOver) return false;
    const auto page = PageToMakeOver();
    if (!page) return false;
    // The entry being placed survives this, as its page is still NO_PAGE.
    MakeOver(*page);
    return Write(int(*page), *pages_[*page].shelves.Place(width, height), run, entry);
}

bool TextAtlas::Write(int page, SDL_Point corner, const SDL_Surface& run, Entry& entry) {
    const int width = run.w + 2 * RING, height = run.h + 2 * RING;
    staging_.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        // Clamping makes the ring: with RING 1, a run 3 texels high fills 5 rows from its rows 0,
        // 0, 1, 2, 2. Columns work the same way.
        const int from = std::clamp(y - RING, 0, run.h - 1);
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(run.pixels) + from * run.pitch);
        uint32_t* to = staging_.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) to[x] = row[std::clamp(x - RING, 0, run.w - 1)];
    }
    const SDL_Rect area{corner.x, corner.y, width, height};
    const auto& texture = pages_[size_t(page)].texture;
    if (!texture->Update(area, staging_.data(), width * int(sizeof(uint32_t)))) return false;
    // The entry changes only after the upload succeeded, so on failure the caller still finds it
    // without a page.
    entry.page = page;
    entry.picture = {texture, {corner.x + RING, corner.y + RING, run.w, run.h}};
    entry.pixels = size_t(width) * size_t(height);
    return true;
}

std::optional<size_t> TextAtlas::PageToMakeOver() const {
    std::optional<size_t> best;
    // Counts older than the last frame weigh nothing: in frame 8, a page last drawn in frame 5
    // counts as 0, however much it drew then, and goes before one that drew 500 pixels in frame 7.
    auto lastFrameDrew = [&](const Page& page) { return page.drawnFrame + 1 == frame_ ? page.drawnPixels : 0; };
    for (size_t i = 0; i < pages_.size(); ++i) {
        const Page& page = pages_[i];
        if (page.drawnFrame == frame_) continue;
        if (!best) {
            best = i;
            continue;
        }
        const Page& other = pages_[*best];
        const size_t drew = lastFrameDrew(page), otherDrew = lastFrameDrew(other);
        if (drew < otherDrew || (drew == otherDrew && page.madeOver < other.madeOver)) best = i;
    }
    return best;
}

void TextAtlas::MakeOver(size_t page) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        const auto next = std::next(entry);
        if (entry->page == int(page)) Erase(entry), ++stats_.runsForgotten;
        entry = next;
    }
    Page& made = pages_[page];
    made.texture = made.texture->Reissue();
    made.shelves.Reset();
    // Without this, the pixels of forgotten runs would still count as drawn in the last frame.
    made.drawnPixels = 0;
    made.madeOver = ++pagesMade_;
    ++stats_.pagesMadeOver;
}

void TextAtlas::MoveStandIns() {
    for (Entry& entry : entries_) {
        if (!entry.kept) continue;
        // Saved first because Place overwrites entry.pixels with the size in the page, and the
        // amount to subtract is the old one.
        const size_t ownPixels = entry.pixels;
        if (!Place(*entry.kept, false, entry)) continue;
        // The last frame shown holds the stand-in's texture as long as it needs it.
        entry.kept.reset();
        --ownTextures_, ownPixels_ -= ownPixels;
    }
}

void TextAtlas::LetOwnTexturesGo() {
    // The pages' share is set aside in the limit: 524288 - 2 * 1024 * 224 leaves 65536 pixels for
    // these textures.
    while (ownPixels_ > OWN_TEXTURE_PIXELS || ownTextures_ > MAX_OWN_TEXTURES) {
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (entry->page != NO_PAGE || entry->drawnFrame == frame_) continue;
            // The newest are in front: of those drawn as long ago, the one added first goes.
            if (oldest == entries_.end() || entry->drawnFrame <= oldest->drawnFrame) oldest = entry;
        }
        if (oldest == entries_.end()) return;  // all drawn in this frame
        Erase(oldest);
        ++stats_.runsForgotten;
    }
}

void TextAtlas::Erase(Entries::iterator entry) {
    if (entry->page == NO_PAGE) --ownTextures_, ownPixels_ -= entry->pixels;
    // The index entry must go while the string its key views still exists. Space in a page is not
    // given back here.
    index_.erase(std::string_view(entry->key));
    entries_.erase(entry);
}

}  // namespace engine

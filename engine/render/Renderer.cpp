/*
 * Draws frames through SDL in two modes. Headless, each draw goes straight to a software surface.
 * In a window, Clear opens a recording in drawing_, draws add commands to it, and Present compares
 * it with shown_, the list last presented, and replays what RedrawPlanner chooses. Clear must
 * therefore come first in a frame: it sets the scale, origin and frame area that recorded draws
 * are placed by. A captured frame is replayed into the texture frame_ at reference size, from
 * which SavePng and ReadPixel read.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

namespace engine {
namespace {

constexpr int DEFAULT_WINDOW_HEIGHT = 800;
constexpr float DISPLAY_SHARE = 0.9f;  // of the usable display height, at most

uint8_t toByte(float channel) { return Color32::ToByte(channel); }

// Rounds outwards so that partly covered pixels are included: x 1.2 with width 2.5 ends at 3.7 and
// becomes 1 to 4, three pixels wide.
SDL_Rect toPixels(Rect rect) {
    const int x0 = int(std::floor(rect.x)), y0 = int(std::floor(rect.y));
    const int x1 = int(std::ceil(rect.xMax())), y1 = int(std::ceil(rect.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rectangles that don't meet give a width or height of zero, not a negative one.
Rect intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The reference frame scaled to fit a w×h area, centred, with bars on two sides.
Rect fitReference(float width, float height) {
    // The tighter direction decides: if the width allows 2 times and the height 1.5, the scale is
    // 1.5 and the spare width is split between the two sides.
    const float scale = std::min(width / Renderer::REFERENCE_WIDTH, height / Renderer::REFERENCE_HEIGHT);
    const float w = Renderer::REFERENCE_WIDTH * scale, h = Renderer::REFERENCE_HEIGHT * scale;
    return {(width - w) / 2, (height - h) / 2, w, h};
}

// Packs the colour as a 32-bit value for SDL_PIXELFORMAT_ARGB8888, so the machine's byte order
// doesn't matter. Opaque (255, 128, 0) becomes 0xFFFF8000.
uint32_t toArgb(Color32 c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

// Linear filtering mixes in the colour of invisible neighbours, so give each
// invisible pixel next to visible ones their average colour (still invisible):
// soft edges then fade out without a dark fringe.
void bleedIntoTransparent(const PixelCanvas& image, std::vector<uint32_t>& argb) {
    const int w = image.Width(), h = image.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (image.GetPixel(x, y).a > 0) continue;
            int r = 0, g = 0, b = 0, count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const Color32 n = image.GetPixel(x + dx, y + dy);
                    // Passes over the pixel itself and neighbours beyond the edge as well, since
                    // GetPixel reads those as transparent. Colours come from the image and go to
                    // argb, so a filled-in pixel doesn't feed the next one.
                    if (n.a == 0) continue;
                    r += n.r, g += n.g, b += n.b, ++count;
                }
            }
            if (count) argb[size_t(y) * w + x] = toArgb({uint8_t(r / count), uint8_t(g / count), uint8_t(b / count), 0});
        }
    }
}

// Each row's longest run of opaque pixels: what a copy of part of the image surely hides.
Texture::OpaqueRuns opaqueRuns(const PixelCanvas& image) {
    Texture::OpaqueRuns runs;
    if (image.Width() > INT16_MAX) return runs;
    runs.reserve(size_t(image.Height()));
    const int width = image.Width();
    for (int y = 0; y < image.Height(); ++y) {
        const Color32* row = image.Pixels().data() + size_t(y) * size_t(width);
        int best = 0, bestStart = 0;
        // The loop has no step of its own: x moves past one pixel that isn't opaque, or past a
        // whole run.
        for (int x = 0; x < width;) {
            if (row[x].a != 255) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x].a == 255) ++x;
            // The strict comparison keeps the leftmost of equal runs.
            if (x - start > best) best = x - start, bestStart = start;
        }
        // The end is exclusive: with alphas 255, 255, 0, 255, 255, 255 the pair is 3, 6. A row
        // with no opaque pixel gives 0, 0.
        runs.emplace_back(int16_t(bestStart), int16_t(bestStart + best));
    }
    return runs;
}

// Around the pixels that are not wholly see-through.
SDL_Rect seenPart(const PixelCanvas& image) {
    // The box starts inside out, so the first visible pixel sets all four sides. If there is none,
    // x1 stays below x0 or equal to it and the result is empty.
    int x0 = image.Width(), y0 = image.Height(), x1 = 0, y1 = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.Pixels()[size_t(y) * size_t(image.Width()) + size_t(x)].a == 0) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
    }
    return x1 > x0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

// Whether a present leaves the window's picture in place for the next frame to draw over: two
// presents of different colours, the second read back. Browsers clear a canvas once shown.
bool keepsBackBuffer(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
    (void)renderer;
    return false;
#else
    const SDL_Color first{3, 2, 1, 255}, second{1, 2, 3, 255};
    for (const SDL_Color& colour : {first, second}) {
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    uint32_t argb = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    // A failed read counts as not kept, which costs full redraws but leaves no stale picture on
    // screen.
    if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &argb, int(sizeof argb)) != 0) return false;
    // Only the colour bits are compared, as a window's alpha may not read back as written.
    return (argb & 0xFFFFFF) == (uint32_t(second.r) << 16 | uint32_t(second.g) << 8 | second.b);
#endif
}

SDL_Point defaultWindowSize() {
    int height = DEFAULT_WINDOW_HEIGHT;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        // Leaves room on small displays: with 768 usable pixels, 768 * 0.9 gives a height of 691
        // instead of 800.
        height = std::min(height, int(usable.h * DISPLAY_SHARE));
    }
    // Multiplies before dividing, since integer division first would lose the fraction of the
    // aspect ratio.
    return {height * Renderer::REFERENCE_WIDTH / Renderer::REFERENCE_HEIGHT, height};
}

}  // namespace

// Takes ownership of what it is given. The factories pass either a window or a surface, with null
// for the other.
Renderer::Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : window_(window), surface_(surface), renderer_(renderer, SDL_DestroyRenderer) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// The order matters: SDL's renderer owns its textures and draws into the surface or window, so
// frame_ goes first, then the renderer, then what it drew to. The video subsystem is closed only
// with a window, matching the start in CreateWindowed.
Renderer::~Renderer() {
    if (frame_) SDL_DestroyTexture(frame_);
    renderer_.reset();
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::unique_ptr<Renderer> Renderer::CreateHeadless() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, REFERENCE_WIDTH, REFERENCE_HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Headless frame could not be made: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Software renderer could not be made: ") + SDL_GetError());
        // No Renderer exists yet to own the surface, so it is freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    std::unique_ptr<Renderer> result(new Renderer(nullptr, surface, renderer));
    result->Clear(Color::Black());
    return result;
}

std::unique_ptr<Renderer> Renderer::CreateWindowed(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No video: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads this hint while creating the renderer, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    const SDL_Point fitted = defaultWindowSize();
    const int width = options.width > 0 ? options.width : fitted.x;
    const int height = options.height > 0 ? options.height : fitted.y;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Target texture support is asked for because a captured frame is drawn into a texture.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
    if (!renderer) {
        // The error is logged before the clean-up calls, which could replace SDL's message.
        Log::Error(std::string("Window could not be made: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Zeroed first, so the name stays null if the query fails; both uses below check for that.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Info(std::string("Window ") + std::to_string(width) + "x" + std::to_string(height) + " on the " +
              (info.name ? info.name : "unknown") + " renderer");
    std::unique_ptr<Renderer> result(new Renderer(window, nullptr, renderer));
    // The test presents two frames of its own, so it runs before the first real frame is opened.
    result->keepsBackBuffer_ = keepsBackBuffer(renderer);
    result->truncatesDestinations_ = info.name && std::string(info.name) == "software";
    result->Clear(Color::Black());
    return result;
}

std::shared_ptr<Texture> Renderer::CreateTexture(const PixelCanvas& image, TextureFilter filter) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             image.Width(), image.Height());
    if (!texture) {
        Log::Error(std::string("Texture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<uint32_t> argb(image.Pixels().size());
    std::transform(image.Pixels().begin(), image.Pixels().end(), argb.begin(), toArgb);
    // Done for linear filtering only, since nearest sampling doesn't mix a pixel with its
    // neighbours.
    if (filter == TextureFilter::Linear) bleedIntoTransparent(image, argb);
    SDL_UpdateTexture(texture, nullptr, argb.data(), image.Width() * int(sizeof(uint32_t)));
    Texture::OpaqueRuns runs = opaqueRuns(image);
    const bool opaque = std::all_of(runs.begin(), runs.end(), [&](const auto& run) {
        return run.first == 0 && run.second == image.Width();
    });
    if (opaque) runs.clear();
    return std::shared_ptr<Texture>(new Texture(texture, renderer_, image.Width(), image.Height(), filter, opaque,
                                                std::move(runs), seenPart(image)));
}

// The surface is only read and remains the caller's to free. Nothing about opaque runs or the
// visible part is worked out here, unlike for a PixelCanvas, so the Texture constructor's defaults
// apply.
std::shared_ptr<Texture> Renderer::CreateTexture(SDL_Surface* surface, TextureFilter filter) {
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_.get(), surface) : nullptr;
    if (!texture) {
        Log::Error(std::string("Texture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(texture, renderer_, surface->w, surface->h, filter));
}

std::shared_ptr<Texture> Renderer::CreateTexture(int width, int height, TextureFilter filter) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             width, height);
    if (!texture) {
        Log::Error(std::string("Texture could not be made: ") + SDL_GetError());
        return nullptr;
    }
    // See-through white rather than black, so linear filtering at the edge of a picture doesn't
    // darken it. A new texture's contents are undefined until written.
    const std::vector<uint32_t> seeThrough(size_t(width) * size_t(height), 0x00FFFFFF);
    SDL_UpdateTexture(texture, nullptr, seeThrough.data(), width * int(sizeof(uint32_t)));
    return std::shared_ptr<Texture>(new Texture(texture, renderer_, width, height, filter));
}

// Copies a picture into part of a larger texture, surrounded by ring pixels that repeat its
// border. The position is that of the picture itself, so the ring needs free space on each side of
// it. Returns false for an empty picture, a negative ring or a failed update, and records no piece
// then.
bool Renderer::WritePicture(Texture& page, SDL_Point at, const PixelCanvas& image, int ring) {
    const int w = image.Width(), h = image.Height();
    if (w <= 0 || h <= 0 || ring < 0) return false;
    std::vector<uint32_t> argb(image.Pixels().size());
    std::transform(image.Pixels().begin(), image.Pixels().end(), argb.begin(), toArgb);
    if (page.Filter() == TextureFilter::Linear) bleedIntoTransparent(image, argb);
    const int pw = w + 2 * ring, ph = h + 2 * ring;
    std::vector<uint32_t> ringed(size_t(pw) * size_t(ph));
    for (int y = 0; y < ph; ++y) {
        // Clamping repeats the nearest edge pixel, so filtering at the border samples the
        // picture's own colours. For a width of 4 and a ring of 1, columns 0 to 5 read 0, 0, 1, 2,
        // 3, 3.
        const int from = std::clamp(y - ring, 0, h - 1);
        for (int x = 0; x < pw; ++x) {
            ringed[size_t(y) * size_t(pw) + size_t(x)] = argb[size_t(from) * size_t(w) + size_t(std::clamp(x - ring, 0, w - 1))];
        }
    }
    if (!page.Update({at.x - ring, at.y - ring, pw, ph}, ringed.data(), pw * int(sizeof(uint32_t)))) return false;
    Texture::OpaqueRuns runs = opaqueRuns(image);
    for (auto& [first, second] : runs) {
        // Runs were measured within the picture and are moved to the page's coordinates. Empty
        // ones stay at 0, 0.
        if (second > first) first = int16_t(first + at.x), second = int16_t(second + at.x);
    }
    SDL_Rect seen = seenPart(image);
    seen.x += at.x, seen.y += at.y;
    // Recorded only after the pixels are in place, so the page doesn't describe a picture it
    // failed to receive.
    page.AddPiece({{at.x, at.y, w, h}, std::move(runs), seen}, ring);
    return true;
}

// Opens a frame. Emptying the clip stack stops a push left unmatched in the last frame from
// cutting into this one.
void Renderer::Clear(Color colour) {
    ++framesBegun_;
    clipStack_.clear();
    if (IsHeadless()) {
        // With the stack just emptied, this lifts the clip SDL still holds from the last frame.
        ApplyClip();
        SDL_SetRenderDrawColor(renderer_.get(), toByte(colour.r), toByte(colour.g), toByte(colour.b),
                               toByte(colour.a));
        SDL_RenderClear(renderer_.get());
        return;
    }
    BeginWindowFrame(colour);
}

// Takes effect at the next Clear, not for a frame already being recorded. Headless frames need no
// request, as their surface can be read directly.
void Renderer::CaptureNextFrame() {
    if (!IsHeadless()) captureNext_ = true;
}

void Renderer::BeginWindowFrame(Color colour) {
    // The request is used up here, so one call captures one frame.
    capturing_ = std::exchange(captureNext_, false);
    frameCaptured_ = false;
    // The texture is made on the first capture and kept for later ones.
    if (capturing_ && !frame_) {
        frame_ = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, REFERENCE_WIDTH,
                                   REFERENCE_HEIGHT);
        if (frame_) {
            SDL_SetTextureScaleMode(frame_, SDL_ScaleModeLinear);
        } else {
            Log::Error(std::string("The frame to capture could not be made: ") + SDL_GetError());
            // Falls back to an ordinary frame; frameCaptured_ stays false, so SavePng will refuse
            // it.
            capturing_ = false;
        }
    }
    drawing_.Clear();
    if (capturing_) {
        // A captured frame is drawn at reference size with scale 1 and no bars, so a screenshot
        // doesn't depend on the window's size.
        targetSize_ = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
        scale_ = 1;
        origin_ = {0, 0};
    } else {
        SDL_GetRendererOutputSize(renderer_.get(), &targetSize_.x, &targetSize_.y);
        const Rect box = fitReference(float(targetSize_.x), float(targetSize_.y));
        scale_ = box.width / REFERENCE_WIDTH;
        // A whole-pixel origin keeps the frame's left and top edges on pixel boundaries.
        origin_ = {std::round(box.x), std::round(box.y)};
    }
    const SDL_Rect whole{0, 0, targetSize_.x, targetSize_.y};
    frameArea_ = DirtyArea::Intersection(whole, toPixels({origin_.x, origin_.y, REFERENCE_WIDTH * scale_, REFERENCE_HEIGHT * scale_}));
    // A gap of one pixel counts as rounding, not as a bar: a frame 999 wide in a window of 1000
    // gives 1000 < 1000, which is false.
    const bool bars = !capturing_ && (frameArea_.w + 1 < whole.w || frameArea_.h + 1 < whole.h);
    if (bars) RecordBars(fitReference(float(whole.w), float(whole.h)), float(whole.w), float(whole.h));
    DrawCommand fill = Command(DrawCommand::Kind::Fill);
    // Written without blending, so the background replaces what the last frame left there.
    fill.blend = false;
    fill.colour = Color32::From(colour);
    fill.destination = {float(frameArea_.x), float(frameArea_.y), float(frameArea_.w), float(frameArea_.h)};
    // Without bars the fill is stretched over the whole target. That leaves no rounding gap
    // uncovered, and lets RedrawPlanner turn it into a clear.
    if (!bars) fill.destination = {0, 0, float(whole.w), float(whole.h)}, fill.clip = whole;
    drawing_.Add(std::move(fill));
}

// Starts a command with the clip in force now. Since it is stored in target pixels, later pushes
// and pops don't affect draws already recorded.
DrawCommand Renderer::Command(DrawCommand::Kind kind) const {
    DrawCommand command;
    command.kind = kind;
    if (clipStack_.empty()) {
        command.clip = frameArea_;
        return command;
    }
    const SDL_FRect clip = ToTarget(clipStack_.back());
    command.clip = DirtyArea::Intersection(frameArea_, toPixels({clip.x, clip.y, clip.w, clip.h}));
    return command;
}

SDL_FRect Renderer::DestinationOf(Rect rect) const {
    const SDL_FRect d = ToTarget(rect);
    if (!truncatesDestinations_) return d;
    // Whole pixels, as the software renderer takes them: what a draw covers is then known exactly.
    return {float(int(d.x)), float(int(d.y)), float(int(d.w)), float(int(d.h))};
}

// Maps reference coordinates to target pixels: with origin x 100 and scale 2, a rectangle at x 10
// and 30 wide lands at 120 and is 60 wide.
SDL_FRect Renderer::ToTarget(Rect rect) const {
    return {origin_.x + rect.x * scale_, origin_.y + rect.y * scale_, rect.width * scale_, rect.height * scale_};
}

void Renderer::Draw(const Texture& texture, Rect source, Rect destination, const DrawOptions& options) {
    const SDL_Rect src{int(std::lround(source.x)), int(std::lround(source.y)), int(std::lround(source.width)),
                       int(std::lround(source.height))};
    if (!IsHeadless()) {
        const Color32 tint = Color32::From(options.tint);
        if (tint.a == 0) return;  // blended away
        DrawCommand command = Command(DrawCommand::Kind::Copy);
        // The command shares ownership, so the texture outlives the caller's handle for as long as
        // drawing_ or shown_ refers to it. The texture must itself be held by a shared_ptr, as
        // those from CreateTexture are.
        command.texture = texture.shared_from_this();
        // A rasteriser writes an opaque picture far faster than it blends one (the field's backdrop
        // alone was a fifth of a core). Headless frames keep blending: the software renderer
        // filters some unblended copies differently, and screenshots must not change.
        command.blend = !(texture.IsOpaque() && tint.a == 255);
        command.filter = texture.Filter();
        command.colour = tint;
        command.source = src;
        command.destination = DestinationOf(destination);
        command.rotation = options.rotation;
        // The pivot is a share of the destination's size, so (0.5, 0.5) turns the picture about
        // its middle.
        command.centre = {command.destination.w * options.pivot.x, command.destination.h * options.pivot.y};
        command.flip = uint8_t((options.flipX ? SDL_FLIP_HORIZONTAL : 0) | (options.flipY ? SDL_FLIP_VERTICAL : 0));
        // The software renderer takes whole pixels, which a trimmed destination would move.
        if (!truncatesDestinations_ && !DrawList::TrimToSeen(command)) return;
        drawing_.Add(std::move(command));
        return;
    }
    SDL_Texture* handle = texture.Handle();
    // SDL keeps colour and alpha changes on the texture, so they are set for each draw, even for a
    // plain white tint.
    SDL_SetTextureColorMod(handle, toByte(options.tint.r), toByte(options.tint.g), toByte(options.tint.b));
    SDL_SetTextureAlphaMod(handle, toByte(options.tint.a));
    const SDL_FRect dst{destination.x, destination.y, destination.width, destination.height};
    if (options.rotation == 0 && !options.flipX && !options.flipY) {
        SDL_RenderCopyF(renderer_.get(), handle, &src, &dst);
        return;
    }
    const SDL_FPoint centre{destination.width * options.pivot.x, destination.height * options.pivot.y};
    const int flip = (options.flipX ? SDL_FLIP_HORIZONTAL : 0) | (options.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_.get(), handle, &src, &dst, options.rotation, &centre, SDL_RendererFlip(flip));
}

// A sprite without a texture is skipped.
void Renderer::Draw(const Sprite& sprite, Rect destination, const DrawOptions& options) {
    if (sprite.texture) Draw(*sprite.texture, sprite.source, destination, options);
}

// Cuts source and destination into three columns and three rows at the same logical lines. Corners
// keep their size, edges stretch along one direction and the middle along both.
void Renderer::DrawNineSlice(const Texture& texture, Rect source, float border, Rect destination, Color tint) {
    // Borders shrink when the destination can't hold two of them: a border of 12 in a width of 16
    // is shown 8 wide, while the source is still cut at 12.
    const float shown = std::min({border, destination.width / 2, destination.height / 2});
    const float srcX[4] = {source.x, source.x + border, source.xMax() - border, source.xMax()};
    const float srcY[4] = {source.y, source.y + border, source.yMax() - border, source.yMax()};
    const float dstX[4] = {destination.x, destination.x + shown, destination.xMax() - shown, destination.xMax()};
    const float dstY[4] = {destination.y, destination.y + shown, destination.yMax() - shown, destination.yMax()};
    DrawOptions options;
    options.tint = tint;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect dst{dstX[column], dstY[row], dstX[column + 1] - dstX[column], dstY[row + 1] - dstY[row]};
            // In such a tight case the middle column or row has no size left and is passed over.
            if (dst.width <= 0 || dst.height <= 0) continue;
            const Rect src{srcX[column], srcY[row], srcX[column + 1] - srcX[column], srcY[row + 1] - srcY[row]};
            Draw(texture, src, dst, options);
        }
    }
}

void Renderer::FillRect(Rect rect, Color colour) {
    if (!IsHeadless()) {
        DrawCommand command = Command(DrawCommand::Kind::Fill);
        command.colour = Color32::From(colour);
        // A fully transparent fill changes nothing, so it isn't recorded.
        if (command.colour.a == 0) return;
        // An opaque fill covers what lies below it, so it can be written without blending.
        command.blend = command.colour.a < 255;
        command.destination = DestinationOf(rect);
        drawing_.Add(std::move(command));
        return;
    }
    SDL_SetRenderDrawColor(renderer_.get(), toByte(colour.r), toByte(colour.g), toByte(colour.b), toByte(colour.a));
    const SDL_FRect area{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_.get(), &area);
}

void Renderer::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices) {
    // Integer division drops vertices that don't complete a triangle: 8 become 6.
    std::vector<SDL_Vertex> converted(vertices.size() / 3 * 3);
    const bool window = !IsHeadless();
    std::transform(vertices.begin(), vertices.begin() + std::ptrdiff_t(converted.size()), converted.begin(),
                   [&](const Vertex& v) {
                       // Positions are moved to target pixels here, because ReplayChosen draws at
                       // a scale of 1. Headless positions are in reference pixels already.
                       const Vector2 at = window ? Vector2{origin_.x + v.position.x * scale_,
                                                           origin_.y + v.position.y * scale_}
                                                 : v.position;
                       return SDL_Vertex{{at.x, at.y},
                                         {toByte(v.colour.r), toByte(v.colour.g), toByte(v.colour.b),
                                          toByte(v.colour.a)},
                                         {v.uv.x, v.uv.y}};
                   });
    if (window) {
        DrawCommand command = Command(DrawCommand::Kind::Triangles);
        if (texture) command.texture = texture->shared_from_this();
        drawing_.Add(std::move(command), converted.data(), converted.size());
        return;
    }
    SDL_Texture* handle = texture ? texture->Handle() : nullptr;
    if (handle) {
        // Undoes the tint an earlier Draw may have left on the texture; here the colour comes from
        // the vertices.
        SDL_SetTextureColorMod(handle, 255, 255, 255);
        SDL_SetTextureAlphaMod(handle, 255);
    }
    SDL_RenderGeometry(renderer_.get(), handle, converted.data(), int(converted.size()), nullptr, 0);
}

// Stores the overlap with the clip below it, so a nested clip can only shrink the area, and a pop
// brings back the outer one without recomputing it.
void Renderer::PushClipRect(Rect rect) {
    clipStack_.push_back(clipStack_.empty() ? rect : intersect(clipStack_.back(), rect));
    ApplyClip();
}

// A pop with nothing pushed is ignored.
void Renderer::PopClipRect() {
    if (!clipStack_.empty()) clipStack_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (!IsHeadless()) return;  // each recorded draw carries its clip
    if (clipStack_.empty()) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return;
    }
    const SDL_Rect area = toPixels(clipStack_.back());
    SDL_RenderSetClipRect(renderer_.get(), &area);
}

// In a window the colours are read when bars are recorded, at the next Clear. A captured frame
// reads them at Present.
void Renderer::SetLetterboxColours(Color top, Color bottom) {
    barTop_ = top;
    barBottom_ = bottom;
}

// Returns the bars in the order top, bottom, left, right, with zero size where there is none. The
// side bars span only the frame's height, so the corners belong to the top and bottom. With a
// window 1000 high and a frame from 100 to 900, both of those are 100 high.
std::array<Rect, 4> Renderer::LetterboxBars(Rect frame, float windowWidth, float windowHeight) {
    const float below = frame.yMax();
    const float right = frame.xMax();
    return {Rect{0, 0, windowWidth, std::max(0.0f, frame.y)},
            Rect{0, below, windowWidth, std::max(0.0f, windowHeight - below)},
            Rect{0, frame.y, std::max(0.0f, frame.x), frame.height},
            Rect{right, frame.y, std::max(0.0f, windowWidth - right), frame.height}};
}

void Renderer::RecordBars(Rect frame, float windowWidth, float windowHeight) {
    const SDL_Rect whole{0, 0, int(windowWidth), int(windowHeight)};
    // Filled in by hand because Command would clip it to the frame area, which is just what the
    // bars lie outside.
    DrawCommand black;
    black.blend = false;
    black.colour = Color32(0, 0, 0);
    black.destination = {0, 0, windowWidth, windowHeight};
    black.clip = whole;
    drawing_.Add(black);
    const std::array<Rect, 4> bars = LetterboxBars(frame, windowWidth, windowHeight);
    // Only the top and bottom bars are coloured; side bars keep the black laid below. The frame's
    // own fill is recorded afterwards and covers the pixel of overlap.
    for (int i = 0; i < 2; ++i) {
        const Rect& bar = bars[size_t(i)];
        if (bar.height <= 0) continue;
        DrawCommand fill = black;
        fill.colour = Color32::From((i == 0 ? barTop_ : barBottom_).WithAlpha(1));
        // One pixel over the frame's edge, so rounding never leaves a dark seam.
        fill.destination = {bar.x, i == 0 ? bar.y : bar.y - 1, bar.width, bar.height + 1};
        drawing_.Add(fill);
    }
}

// Draws the bars at once rather than recording them, for a captured frame. It clears the whole
// target, so the frame has to be copied in afterwards.
void Renderer::PaintBars(Rect frame, float windowWidth, float windowHeight) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const std::array<Rect, 4> bars = LetterboxBars(frame, windowWidth, windowHeight);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (int i = 0; i < 2; ++i) {
        const Rect& bar = bars[size_t(i)];
        if (bar.height <= 0) continue;
        const Color& colour = i == 0 ? barTop_ : barBottom_;
        SDL_SetRenderDrawColor(renderer, toByte(colour.r), toByte(colour.g), toByte(colour.b), 255);
        // One pixel over the frame's edge, so rounding never leaves a dark seam.
        const SDL_FRect area{bar.x, i == 0 ? bar.y : bar.y - 1, bar.width, bar.height + 1};
        SDL_RenderFillRectF(renderer, &area);
    }
    // Restores the blend mode the constructor set.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

Rect Renderer::LetterboxRect() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return fitReference(float(width), float(height));
}

void Renderer::Present() {
    if (IsHeadless()) {
        // SDL queues draws, so this makes sure they have reached the surface before it is read.
        SDL_RenderFlush(renderer_.get());
        return;
    }
    PresentWindow();
}

void Renderer::PresentWindow() {
    SDL_Renderer* renderer = renderer_.get();
    report_ = {};
    report_.recorded = drawing_.Commands().size();
    // Hidden commands are dropped before the comparison. shown_ was thinned the same way before it
    // was swapped in, so like is compared with like.
    drawing_.DropHidden();
    report_.hidden = report_.recorded - drawing_.Commands().size();
    if (capturing_) {
        report_.whole = true;
        SDL_SetRenderTarget(renderer, frame_);
        ReplayWhole(drawing_);
        // Back to the window, where the bars and the scaled copy of the frame are drawn.
        SDL_SetRenderTarget(renderer, nullptr);
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        const Rect box = LetterboxRect();
        PaintBars(box, float(width), float(height));
        const SDL_FRect shown{box.x, box.y, box.width, box.height};
        SDL_RenderCopyF(renderer, frame_, nullptr, &shown);
        SDL_RenderPresent(renderer);
        capturing_ = false;
        frameCaptured_ = true;
        redrawAll_ = true;  // the window shows the captured frame scaled, not this list's own pixels
        drawing_.Clear();
        return;
    }
    // After a change of size the old picture no longer matches the target, even if the commands
    // happen to be equal.
    if (targetSize_.x != shownSize_.x || targetSize_.y != shownSize_.y) redrawAll_ = true;
    DirtyArea changed = drawing_.ChangedSince(shown_);
    // Nothing is drawn or presented, and shown_ stays valid. The next Clear empties the recording
    // left in drawing_.
    if (!redrawAll_ && changed.Empty()) return;  // the window already shows this frame
    // If the back buffer is lost at each present there is nothing to patch, so a single change
    // means drawing the whole frame again.
    if (redrawAll_ || !keepsBackBuffer_) {
        report_.whole = true;
        ReplayWhole(drawing_);
    } else {
        ReplayChanged(changed);
    }
    SDL_RenderPresent(renderer);
    redrawAll_ = false;
    shownSize_ = targetSize_;
    // The new list becomes the one to compare with. The old one moves to drawing_, where the next
    // Clear empties it.
    shown_.Swap(drawing_);
}

void Renderer::ReplayWhole(const DrawList& list) {
    planner_.ChooseWhole(list, targetSize_);
    ReplayChosen(list);
}

void Renderer::ReplayChanged(DirtyArea& changed) {
    report_.changed = changed.Rectangles().size();
    planner_.Choose(drawing_, changed.Rectangles(), targetSize_);
    // The planner may find the whole frame cheaper than the changed parts, so the report asks what
    // it chose.
    report_.whole = planner_.ChoseWhole();
    ReplayChosen(drawing_);
}

// Carries out the plans picked last, so the planner must have been run on this same list: its
// steps point into the list's commands by index.
void Renderer::ReplayChosen(const DrawList& list) {
    SDL_Renderer* renderer = renderer_.get();
    // Recorded coordinates are target pixels already, and any scale or viewport left on the
    // renderer would shift them again.
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetViewport(renderer, nullptr);
    for (size_t i = 0; i < planner_.ChosenCount(); ++i) {
        ++report_.rectangles;
        // Starts afresh for each rectangle, as MakePlan does when it counts set-ups, so the report
        // and the plan agree.
        const RedrawPlanner::Step* last = nullptr;
        for (const RedrawPlanner::Step& step : planner_.StepsOf(planner_.Chosen(i))) {
            const DrawCommand& command = list.Commands()[step.command];
            // The clip keeps a redraw within its rectangle, so pixels outside stay as last
            // presented. It is set only when it differs from the step before.
            if (!last || !SDL_RectEquals(&step.clip, &last->clip)) SDL_RenderSetClipRect(renderer, &step.clip);
            ++report_.drawn;
            report_.pixels += DirtyArea::PixelsOf(DirtyArea::Intersection(command.filled, step.clip));
            if (!last || step.texture != last->texture) ++report_.textureChanges;
            report_.setUps += RedrawPlanner::SetsUp(last, step);
            last = &step;
            Issue(list, command, step.clear);
        }
    }
    // Puts back the clip and blend mode that code outside the replay expects.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::Issue(const DrawList& list, const DrawCommand& command, bool clear) {
    SDL_Renderer* renderer = renderer_.get();
    switch (command.kind) {
        case DrawCommand::Kind::Fill: {
            SDL_SetRenderDrawColor(renderer, command.colour.r, command.colour.g, command.colour.b, command.colour.a);
            // A clear covers the whole target whatever the clip, so the planner marks a step this
            // way only when the fill does so too.
            if (clear) {
                SDL_RenderClear(renderer);
                break;
            }
            SDL_SetRenderDrawBlendMode(renderer, command.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_RenderFillRectF(renderer, &command.destination);
            break;
        }
        case DrawCommand::Kind::Copy: {
            // The filter stays the texture's own: SDL binds a texture at once to change it, out of
            // step with the draws it has queued, and later draws then sample the wrong picture.
            SDL_Texture* handle = command.texture->Handle();
            // The same texture may be recorded both blended and unblended, and SDL remembers the
            // last setting, so it is set for each copy.
            SDL_SetTextureBlendMode(handle, command.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(handle, command.colour.r, command.colour.g, command.colour.b);
            SDL_SetTextureAlphaMod(handle, command.colour.a);
            if (command.rotation == 0 && command.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer, handle, &command.source, &command.destination);
            } else {
                SDL_RenderCopyExF(renderer, handle, &command.source, &command.destination, command.rotation,
                                  &command.centre, SDL_RendererFlip(command.flip));
            }
            break;
        }
        case DrawCommand::Kind::Triangles: {
            SDL_Texture* handle = command.texture ? command.texture->Handle() : nullptr;
            if (handle) {
                // Textured geometry takes its blend mode from the texture, plain geometry from the
                // renderer, so each branch sets the one that counts.
                SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(handle, 255, 255, 255);
                SDL_SetTextureAlphaMod(handle, 255);
            } else {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            }
            SDL_RenderGeometry(renderer, handle, list.VerticesOf(command), int(command.vertexCount), nullptr, 0);
            break;
        }
    }
}

// Saves the last frame at reference size. Headless, the surface is written as it is; in a window
// the captured frame is first read into a temporary surface. Returns false if the last window
// frame was not captured.
bool Renderer::SavePng(const std::string& path) {
    if (!LastFrameReadable()) {
        Log::Error("Screenshot " + path + " not written: the window's last frame was not captured");
        return false;
    }
    SDL_RenderFlush(renderer_.get());
    SDL_Surface* image = surface_;
    if (!image) {
        image = SDL_CreateRGBSurfaceWithFormat(0, REFERENCE_WIDTH, REFERENCE_HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
        if (image && !ReadFrame(nullptr, image->pixels, image->pitch)) {
            SDL_FreeSurface(image);
            image = nullptr;
        }
        if (!image) Log::Error("Screenshot " + path + " not written: the frame could not be read back: " + SDL_GetError());
    }
    const bool saved = image && PngFile::Write(image, path);
    // Only the temporary surface is freed, as surface_ lives on with the renderer.
    if (image && image != surface_) SDL_FreeSurface(image);
    return saved;
}

Color32 Renderer::ReadPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= REFERENCE_WIDTH || y >= REFERENCE_HEIGHT || !LastFrameReadable()) return {};
    SDL_RenderFlush(renderer_.get());
    // Starts at zero, so a failed read below comes out as transparent black.
    uint32_t argb = 0;
    if (surface_) {
        // The pitch is in bytes and a pixel takes four, so dividing by 4 gives the row step in
        // pixels.
        argb = static_cast<const uint32_t*>(surface_->pixels)[size_t(y) * (surface_->pitch / 4) + x];
    } else {
        const SDL_Rect one{x, y, 1, 1};
        ReadFrame(&one, &argb, int(sizeof argb));
    }
    return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
}

// Reads from frame_, not the window, by switching the render target and then putting the previous
// one back. A null area means the whole frame.
bool Renderer::ReadFrame(const SDL_Rect* area, void* pixels, int pitch) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (previous != frame_) SDL_SetRenderTarget(renderer, frame_);
    const bool read = SDL_RenderReadPixels(renderer, area, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    if (previous != frame_) SDL_SetRenderTarget(renderer, previous);
    return read;
}

Vector2 Renderer::WindowToReference(Vector2 windowPoint) const {
    if (!window_) return windowPoint;
    int width = 0, height = 0;
    // Uses the window's own units, in which SDL reports the mouse. On a high-density display these
    // differ from the output pixels that LetterboxRect measures.
    SDL_GetWindowSize(window_, &width, &height);
    const Rect box = fitReference(float(width), float(height));
    // A window without any size would mean dividing by zero.
    if (box.width <= 0 || box.height <= 0) return windowPoint;
    // If the box starts at x 100 and is twice the reference width, window x 300 maps to 100.
    // Points over the bars fall outside the reference frame and are not clamped.
    return {(windowPoint.x - box.x) * REFERENCE_WIDTH / box.width,
            (windowPoint.y - box.y) * REFERENCE_HEIGHT / box.height};
}

}  // namespace engine

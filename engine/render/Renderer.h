#pragma once
// The drawing backend. Everything is drawn in reference coordinates: a 720×1280
// portrait frame, y down. Two modes share every call:
// - windowed: a resizable, HiDPI-aware window without vertical sync; every draw
//   is scaled straight into the letterboxed area of the window (no intermediate
//   frame: filling a reference-size target and scaling it doubled the cost of a
//   software rasteriser), except for a frame asked for with CaptureNextFrame.
//   Draws are recorded and done at Present, and only where the frame differs from
//   the last one shown (when the window keeps its picture between presents); a
//   frame that shows what the last one showed is not presented at all;
// - headless: a software renderer on a memory surface, with no video system and
//   no display, for tests, tools and screenshots.
// SavePng and ReadPixel see the last frame at reference size: always headless,
// in a window when that frame was captured.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Color32.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/RedrawPlanner.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Herofold";
    // Window size in screen points; 0 picks about 450×800, or what fits the display.
    int width = 0;
    int height = 0;
};

struct DrawOptions {
    Color tint = Color::White();  // multiplies the texture's colour and alpha
    float rotation = 0;           // degrees, clockwise on screen
    Vector2 pivot{0.5f, 0.5f};    // centre of rotation, normalised in the destination (0, 0 top-left)
    bool flipX = false;
    bool flipY = false;
};

// A corner of a drawn triangle: where it lands, its colour (multiplying the
// texture's) and its texture coordinate (0..1 across the whole texture).
struct Vertex {
    Vector2 position;
    Color colour = Color::White();
    Vector2 uv;
};

class Renderer {
public:
    static constexpr int REFERENCE_WIDTH = 720;
    static constexpr int REFERENCE_HEIGHT = 1280;

    // Null (with the reason logged) when the surface cannot be made.
    static std::unique_ptr<Renderer> CreateHeadless();
    // Null (with the reason logged) when there is no display or no window.
    static std::unique_ptr<Renderer> CreateWindowed(const WindowOptions& options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool IsHeadless() const { return window_ == nullptr; }
    // The window, for its events and title; null when headless.
    SDL_Window* Window() const { return window_; }
    // The SDL renderer, for drawing this class does not offer; headless only: a window's
    // frame is recorded and drawn at Present, and would draw over such drawing.
    SDL_Renderer* Handle() const { return renderer_.get(); }

    // Null (logged) when the renderer refuses the image.
    std::shared_ptr<Texture> CreateTexture(const PixelCanvas& image, TextureFilter filter);
    // From a 32-bit surface such as rendered text; the surface stays the caller's.
    std::shared_ptr<Texture> CreateTexture(SDL_Surface* surface, TextureFilter filter);
    // Of see-through white (text's colour, so that filtering fades to it), for parts written later
    // with Texture::Update: an atlas of text runs. Null (logged) when the renderer refuses it.
    std::shared_ptr<Texture> CreateTexture(int width, int height, TextureFilter filter);
    // Writes a picture into an atlas page made by the call above, its top-left texel at `at`, with a
    // ring `ring` texels wide of copies of its edge texels around it, so that a copy of it samples
    // at its edges what a texture of its own would (which repeats its edge texels); the page then
    // knows the picture's opaque and seen parts. False (logged) when the renderer refuses it.
    bool WritePicture(Texture& page, SDL_Point at, const PixelCanvas& image, int ring);

    // Starts a frame: fills it with a colour (the clip rectangles are reset).
    void Clear(Color colour);
    // How many frames have been started: what this frame drew can be told from what earlier ones did.
    uint64_t FramesBegun() const { return framesBegun_; }
    void Draw(const Texture& texture, Rect source, Rect destination, const DrawOptions& options = {});
    void Draw(const Sprite& sprite, Rect destination, const DrawOptions& options = {});
    // Draws a texture region stretched to the destination while its corners
    // (`border` texels wide, shown `border` units wide) keep their size:
    // rounded panels of any size from one small image.
    void DrawNineSlice(const Texture& texture, Rect source, float border, Rect destination,
                       Color tint = Color::White());
    void FillRect(Rect rect, Color colour);
    // Triangles, three vertices each, textured (or plain colour with no texture):
    // shapes that rectangles cannot make, such as a radial fill.
    void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices);

    // Clipping for scroll views: each push narrows the visible area to its
    // intersection with the current one until the matching pop.
    void PushClipRect(Rect rect);
    void PopClipRect();

    // Shows the frame in the window; headless, finishes it.
    void Present();
    // The window lost what it showed (uncovered, its render targets reset): the next frame is
    // drawn and shown whole, even if nothing in it changed.
    void RedrawAll() { redrawAll_ = true; }
    // Whether the window's picture survives a present, so that a frame redraws only what changed
    // (found out when the window opens; never headless).
    bool KeepsPictureBetweenFrames() const { return keepsBackBuffer_; }

    // What a window's last present did, for benches and tests.
    struct PresentReport {
        size_t recorded = 0;    // draws recorded for the frame
        size_t hidden = 0;      // of them, left out: later opaque draws hid them whole
        size_t drawn = 0;       // draw calls made (a draw redrawn in two rectangles counts twice)
        size_t rectangles = 0;  // the parts drawn again: 0 when nothing was drawn, 1 for the whole frame
        size_t changed = 0;     // the rectangles found changed, before any were joined to spare set-ups
        bool whole = false;     // the whole frame was drawn
        int64_t pixels = 0;     // what the draw calls covered, inside their clips
        size_t textureChanges = 0;  // draw calls whose texture differs from the call before's
        size_t setUps = 0;  // draw calls whose texture, blend or clip differs from the call before's
    };
    const PresentReport& LastPresent() const { return report_; }
    // The last frame shown in a window, its hidden draws left out.
    const DrawList& LastShownFrame() const { return shown_; }

    // What the bars above and below the frame show in a window taller than the frame's shape (a tall
    // phone): the scene's backdrop carried on, as its top and bottom edge colours. Black until set;
    // bars beside the frame stay black.
    void SetLetterboxColours(Color top, Color bottom);
    // The bars around `frame` in a window of this size, in window pixels: above, below, left, right
    // (empty where there is none).
    static std::array<Rect, 4> LetterboxBars(Rect frame, float windowWidth, float windowHeight);

    // In a window: draws the next frame (from its Clear) at reference size, as headless,
    // so that SavePng and ReadPixel can read it; Present still shows it. Headless: nothing.
    void CaptureNextFrame();

    // Writes the last frame (720×1280) as a PNG; false (logged) on failure or when a
    // window's last frame was not captured.
    bool SavePng(const std::string& path);
    // The colour of one pixel of the last frame; transparent outside it or when a
    // window's last frame was not captured.
    Color32 ReadPixel(int x, int y);
    // A window position (screen points, as in mouse events) in reference
    // coordinates; headless, the position itself.
    Vector2 WindowToReference(Vector2 windowPoint) const;

private:
    Renderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
    void ApplyClip();
    Rect LetterboxRect() const;
    void BeginWindowFrame(Color colour);
    // Records the bars above and below `frame` (window pixels) over a black window.
    void RecordBars(Rect frame, float windowWidth, float windowHeight);
    // Clears the window to black and paints the bars above and below `frame` in their colours.
    void PaintBars(Rect frame, float windowWidth, float windowHeight);
    // A recorded command's start: the current clip, in the pixels of what is drawn into.
    DrawCommand Command(DrawCommand::Kind kind) const;
    SDL_FRect ToTarget(Rect rect) const;
    // A draw's destination there, as the renderer will take it.
    SDL_FRect DestinationOf(Rect rect) const;
    // Draws the recorded frame whole.
    void ReplayWhole(const DrawList& list);
    // Draws this frame where it changed, in the way the planner takes.
    void ReplayChanged(DirtyArea& changed);
    // Draws the planner's chosen plans of `list`.
    void ReplayChosen(const DrawList& list);
    // Makes the SDL call for one recorded command; `clear`: as a clear of the whole target.
    void Issue(const DrawList& list, const DrawCommand& command, bool clear);
    void PresentWindow();
    bool LastFrameReadable() const { return surface_ || frameCaptured_; }
    // From the captured frame (a window's); false when SDL cannot read it.
    bool ReadFrame(const SDL_Rect* area, void* pixels, int pitch);

    SDL_Window* window_;     // windowed mode only
    SDL_Surface* surface_;   // headless mode only: the frame
    SDL_Texture* frame_ = nullptr;  // windowed mode only: made for the first captured frame
    bool captureNext_ = false;
    bool capturing_ = false;      // this frame is drawn into frame_
    bool frameCaptured_ = false;  // frame_ holds the last frame
    Color barTop_ = Color::Black();
    Color barBottom_ = Color::Black();
    // Textures hold it weakly, so they know when their renderer is gone.
    std::shared_ptr<SDL_Renderer> renderer_;
    std::vector<Rect> clipStack_;
    uint64_t framesBegun_ = 0;

    // Windowed mode: reference coordinates to the pixels of what this frame is drawn into.
    float scale_ = 1;
    Vector2 origin_;
    SDL_Rect frameArea_{};     // the reference frame there: no draw leaves it
    SDL_Point targetSize_{};   // of what this frame is drawn into
    SDL_Point shownSize_{};    // of the window when its last frame was shown
    DrawList drawing_;         // this frame's draws
    DrawList shown_;           // the last frame shown
    bool keepsBackBuffer_ = false;
    bool truncatesDestinations_ = false;  // the software renderer drops a destination's fractions
    bool redrawAll_ = true;    // the window does not hold shown_'s picture
    RedrawPlanner planner_;  // how this frame is drawn
    PresentReport report_;
};

}  // namespace engine

#pragma once
// Draws the scene on drawn frames (the engine skips it between frames in
// power-save mode): clears to clearColor, draws every active sprite renderer
// and world particle system back to front by sortingOrder (ties in creation
// order) through the main camera, then every interface canvas (CanvasPainter),
// then world particles marked to draw over the interface, and presents.
// Works the same on a window and on a headless renderer:
//   engine.AddSystem<SceneRenderer>(renderer);
// It also keeps code-drawn art (theme panels, the particle dot) for as long
// as the renderer lives, and the text renderer that labels draw through.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/graphics/ArtAtlas.h"
#include "engine/graphics/CanvasPainter.h"
#include "engine/graphics/TintCache.h"
#include "engine/math/Color.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class Font;
class ParticleSystem;
class Renderer;
class Scene;
class SpriteRenderer;
class TextRenderer;

class SceneRenderer : public EngineSystem {
public:
    // The renderer must outlive this.
    explicit SceneRenderer(Renderer& renderer);
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The scene renderer of the running engine, or null (tests without drawing).
    static SceneRenderer* Current() { return current_; }

    Color clearColor = Color::Hex(0x2B3A67);

    Renderer& renderer() { return renderer_; }
    // Null when no font with Hangul is installed (labels then draw nothing).
    TextRenderer* text() { return text_.get(); }

    // Draws the engine's scene and presents it.
    void OnRender() override;
    // Draws a scene into the frame without presenting it.
    void DrawFrame(Scene& scene);

    // A texture drawn by code once per key and kept while this lives; null
    // when the renderer refuses it.
    std::shared_ptr<const Texture> Art(const std::string& key, const std::function<PixelCanvas()>& draw,
                                       TextureFilter filter = TextureFilter::Linear);
    // A picture drawn by code once per key and kept while this lives, as a sprite (pivot and size
    // the caller's to set); empty when the renderer refuses it. In a window, small pictures share
    // atlas pages (ArtAtlas), so that a frame draws them with few changes of texture; pictures
    // that come and go together give a `group` of their own, so that their pages go with them.
    // Headless, each has a texture of its own, so that screenshots and tints stay as they were.
    // Art and Picture share their keys: a key is drawn through one of them only, since Art would
    // answer a key placed in a page with the whole page.
    Sprite Picture(const std::string& key, const std::function<PixelCanvas()>& draw,
                   TextureFilter filter = TextureFilter::Linear, int group = 0);
    // Atlas pages alive now (none headless).
    size_t AtlasPages() const { return atlas_.Pages(); }
    // Lets go of a texture made by Art or Picture: it goes once nothing else holds it, and the key draws anew.
    void ForgetArt(const std::string& key);
    // Lets go of the textures made by Art under keys starting with `prefix` that nothing but this
    // holds: pictures shown only now and then, so that one still shown is never drawn twice.
    void ForgetUnusedArt(std::string_view prefix);
    const TintCache& tints() const { return tints_; }
    // A soft round white dot: the default look of particles.
    const Sprite& SoftDot() const { return dot_; }

    void OnObjectDestroyed(GameObject& object) override;

private:
    struct WorldDrawable {
        int sortingOrder;
        uint64_t creationIndex;
        const SpriteRenderer* sprite;
        const ParticleSystem* particles;
    };

    void CollectWorld(GameObject& object);
    void DrawSprite(const SpriteRenderer& sprite);
    void DrawParticles(const ParticleSystem& particles);

    static inline SceneRenderer* current_ = nullptr;
    Renderer& renderer_;
    std::unique_ptr<Font> font_;
    std::unique_ptr<TextRenderer> text_;
    // Art's textures and Picture's sprites (a whole texture or texels of an atlas page); the
    // sprite's texture counts the holders of that picture alone.
    std::map<std::string, Sprite> art_;
    ArtAtlas atlas_;
    TintCache tints_;
    std::shared_ptr<Texture> white_;
    Sprite dot_;
    std::optional<CanvasPainter> canvases_;
    std::vector<WorldDrawable> world_;     // reused from frame to frame
    std::vector<WorldDrawable> overlay_;
};

}  // namespace engine

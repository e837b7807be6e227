/*
 * Checks the path from a catalog entry or number to a drawn picture: ArtLibrary turns it into a
 * sprite, the headless renderer of DrawingEngine holds the texture, and pixels read back show what
 * was drawn. The names given to ArtLibrary::Register outlive a test, so the fixture loads the
 * shipped catalogs again after each one. Tests that need textures first assert that there is a
 * renderer, because DrawingEngine goes on without one when none can be created. The later tests
 * run effects and the contact sheet through a real scene.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/ParticleSystem.h"
#include "game/art/ArtFixture.h"
#include "game/art/ArtLibrary.h"
#include "game/art/ContactSheetScene.h"
#include "game/art/EffectPresets.h"
#include "game/art/HeroArt.h"
#include "game/art/MonsterArt.h"
#include "game/art/ParticleArt.h"
#include "game/art/ParticleSheet.h"
#include "game/content/ContentLoader.h"
#include "game/content/HeroCatalogLoader.h"
#include "game/content/ItemCatalogLoader.h"
#include "game/content/MonsterCatalogLoader.h"
#include "game/economy/HeroProfile.h"
#include "game/economy/ItemProfile.h"
#include "game/economy/MonsterProfile.h"

namespace game {
namespace {

class ArtLibraryTest : public testing::Test {
protected:
    // Other tests see the shipped catalogs' names again.
    void TearDown() override {
        const std::filesystem::path folder = ContentLoader::DefaultFolder();
        ArtLibrary::Register(HeroCatalogLoader::Load(folder), MonsterCatalogLoader::Load(folder),
                             ItemCatalogLoader::Load(folder));
    }
    // Built anew for each test, so no scene objects are carried over from one test to the next.
    DrawingEngine drawing;
};

TEST_F(ArtLibraryTest, SpritesAreMadeOnceAtTheirPictureSizeAndPivot) {
    ASSERT_TRUE(drawing.renderer());
    const engine::Sprite hero = ArtLibrary::HeroSprite(7);
    ASSERT_TRUE(hero.texture);
    EXPECT_EQ(hero.texture->Width(), HeroArt::WIDTH);
    EXPECT_EQ(hero.texture->Height(), HeroArt::HEIGHT);
    EXPECT_FLOAT_EQ(hero.pixelsPerUnit, HeroArt::PixelsPerUnit(7));
    EXPECT_FLOAT_EQ(hero.pivot.y, HeroArt::Pivot().y);
    // The same texture pointer on a second request shows that the picture is kept and not drawn
    // again.
    EXPECT_EQ(ArtLibrary::HeroSprite(7).texture, hero.texture);

    const engine::Sprite boss = ArtLibrary::MonsterSprite(9), minion = ArtLibrary::MonsterSprite(8);
    ASSERT_TRUE(boss.texture && minion.texture);
    // Compared in world units, not in texture pixels, because the size on screen also depends on
    // the sprite's pixels per unit.
    EXPECT_GT(boss.WorldSize().y, minion.WorldSize().y);
    EXPECT_EQ(boss.texture->Filter(), engine::TextureFilter::Nearest);
}

TEST_F(ArtLibraryTest, CatalogSpriteNamesAndIconNamesFindTheirPictures) {
    HeroProfile archer;
    archer.Sprite = "heroes/archer";
    MonsterProfile bat;
    bat.Sprite = "monsters/cave_bat";
    ItemProfile magnet;
    magnet.Sprite = "items/lodestone";
    magnet.MagneticTimeEnabled = true;
    // A profile's place in its list is its number. The default profiles fill place 0, so the
    // archer and the bat become number 1, which the checks below ask for. The item's name leads to
    // the magnet icon through its effect, MagneticTimeEnabled, as no icon is named in the profile.
    ArtLibrary::Register({HeroProfile{}, archer}, {MonsterProfile{}, bat}, {magnet});

    EXPECT_EQ(ArtLibrary::Sprite("heroes/archer").texture, ArtLibrary::HeroSprite(1).texture);
    EXPECT_EQ(ArtLibrary::Sprite("monsters/cave_bat").texture, ArtLibrary::MonsterSprite(1).texture);
    EXPECT_EQ(ArtLibrary::Sprite("items/lodestone").texture, ArtLibrary::IconSprite(Icon::Magnet).texture);
    // "lock" is in none of the registered lists: it is found as the name of an icon.
    EXPECT_EQ(ArtLibrary::Sprite("lock").texture, ArtLibrary::IconSprite(Icon::Lock).texture);
    EXPECT_TRUE(SamePixels(ArtLibrary::DrawHero(1), HeroArt::Draw(1, "heroes/archer")));
    // An unknown name gives a sprite without a texture, so callers can test for it and need not
    // catch anything.
    EXPECT_FALSE(ArtLibrary::Sprite("heroes/nobody").texture);
    EXPECT_FALSE(ArtLibrary::IconSprite("no_such_icon").texture);
}

TEST_F(ArtLibraryTest, ParticlesAreRegionsOfOneTextureThatDrawAsTheirOwnPictures) {
    engine::Renderer* renderer = drawing.renderer();
    ASSERT_TRUE(renderer);
    const engine::PixelCanvas sheet = ParticleSheet::Draw();
    for (int shape = 0; shape < ParticleArt::COUNT; ++shape) {
        SCOPED_TRACE(ParticleArt::Name(ParticleShape(shape)));
        const engine::Sprite sprite = ArtLibrary::Particle(ParticleShape(shape));
        ASSERT_TRUE(sprite.texture);
        // One texture for all, so a renderer joins an effect's shapes into one draw.
        EXPECT_EQ(sprite.texture, ArtLibrary::Particle(ParticleShape::Spark).texture);
        // The source rectangle must cover one particle, not the whole sheet, or a particle would
        // show all the shapes side by side.
        EXPECT_FLOAT_EQ(sprite.source.width, float(ParticleArt::SIZE));
        EXPECT_FLOAT_EQ(sprite.WorldSize().x, ParticleArt::SIZE / engine::Sprite::DEFAULT_PIXELS_PER_UNIT);

        // Scaled, turned and mirrored, as particles are drawn, a region shows what its own picture does.
        const engine::PixelCanvas own = ParticleArt::Draw(ParticleShape(shape));
        // The comparison picture uses the Nearest filter, since another way of sampling would
        // change pixels in the scaled and turned copies.
        auto single = renderer->CreateTexture(own, engine::TextureFilter::Nearest);
        ASSERT_TRUE(single);
        const engine::DrawOptions turned{.tint = engine::Color(1, 0.6f, 0.3f, 0.8f), .rotation = 37, .flipX = true};
        // Draws one picture four times and returns the pixels read back. The copies start 60
        // pixels apart, at x = 10, 70, 130 and 190, and are 1, 1.7, 2.4 and 3.1 times the particle
        // size. The second and fourth are tinted, turned and mirrored, the others plain. Clearing
        // first keeps the previous picture out of the result.
        auto frame = [&](const engine::Texture& texture, engine::Rect source) {
            renderer->Clear(engine::Color(0.2f, 0.3f, 0.4f));
            for (int i = 0; i < 4; ++i) {
                const float size = float(ParticleArt::SIZE) * (1 + 0.7f * float(i));
                renderer->Draw(texture, source, {10 + 60.0f * float(i), 10, size, size}, i % 2 ? turned : engine::DrawOptions{});
            }
            renderer->Present();
            std::vector<engine::Color32> pixels;
            for (int y = 0; y < 60; ++y) {
                for (int x = 0; x < 260; ++x) pixels.push_back(renderer->ReadPixel(x, y));
            }
            return pixels;
        };
        // The two calls differ only in where the pixels come from: a region of the shared sheet,
        // or a whole texture. The comparison stands inside EXPECT_TRUE so that a failure does not
        // print two lists of 15600 pixels.
        EXPECT_TRUE(frame(*sprite.texture, sprite.source) == frame(*single, {0, 0, float(own.Width()), float(own.Height())}));
        // Beside the picture, its edge columns again, as a texture of its own repeats them to a sample
        // just past its edge; then the next picture's.
        const int left = int(sprite.source.x), right = left + ParticleArt::SIZE;
        for (int y = 0; y < ParticleArt::SIZE; ++y) {
            // The first picture has no column to its left and the last may have none to its right,
            // so the sheet's outer edges are let through before GetPixel could be asked for a
            // column outside it.
            EXPECT_TRUE(left == 0 || sheet.GetPixel(left - 1, y) == own.GetPixel(0, y)) << "row " << y;
            EXPECT_TRUE(right == sheet.Width() || sheet.GetPixel(right, y) == own.GetPixel(ParticleArt::SIZE - 1, y))
                << "row " << y;
        }
    }
}

// Uses TEST without the fixture, so no DrawingEngine exists here and there is nothing to make
// textures with. The suite needs its own name because GoogleTest does not allow TEST and TEST_F in
// one suite.
TEST(ArtLibraryWithoutDrawingTest, SpritesHaveNoTexture) {
    EXPECT_FALSE(ArtLibrary::HeroSprite(0).texture);
    EXPECT_FALSE(ArtLibrary::Background(0).texture);
}

TEST_F(ArtLibraryTest, HitEffectsWaitToBePlayedAndOneShotEffectsRemoveThemselves) {
    engine::Scene& scene = drawing.engine().scene();
    for (const engine::Prefab& hit : EffectPresets::HitEffects()) {
        SCOPED_TRACE(hit.name());
        auto* particles = hit.Instantiate(scene).GetComponent<engine::ParticleSystem>();
        ASSERT_TRUE(particles);
        EXPECT_TRUE(particles->sprite.texture);
        // Two frames give an effect that starts by itself the chance to do so, which is what the
        // next check rules out.
        drawing.engine().RunFrames(2);
        EXPECT_FALSE(particles->IsAlive()) << "pooled hits play only when asked";
    }
    for (const engine::Prefab& once : {EffectPresets::DeathEffect(), EffectPresets::LandingEffect()}) {
        SCOPED_TRACE(once.name());
        engine::GameObject& effect = once.Instantiate(scene);
        drawing.engine().RunFrames(2);
        EXPECT_TRUE(effect.GetComponent<engine::ParticleSystem>()->IsAlive());
        // The effect should destroy itself during this step, so the reference must not be used
        // afterwards. That is why the next line looks for the object by name.
        drawing.engine().Step(4);
        EXPECT_EQ(scene.Find(once.name()), nullptr);
    }
}

// The sheet is kept as contact-sheet.png in the build folder for a person to look at.
TEST_F(ArtLibraryTest, ContactSheetShowsEveryHeroAndMonster) {
    ASSERT_TRUE(drawing.renderer());
    ContactSheetScene::Register(drawing.engine());
    drawing.engine().LoadScene(ContactSheetScene::NAME);
    drawing.engine().RunFrames(1);
    // The frame is drawn by hand, after the scene has run once and before anything is read: pixels
    // and the saved PNG come from what was drawn here.
    engine::SceneRenderer::Current()->DrawFrame(drawing.engine().scene());
    drawing.renderer()->Present();
    ASSERT_TRUE(drawing.renderer()->SavePng((std::filesystem::path(HEROFOLD_TEST_BINARY_DIR) / "contact-sheet.png").string()));

    // A corner pixel stands for the empty page, and the hero cells below are measured against it.
    const engine::Color32 page = drawing.renderer()->ReadPixel(2, 2);
    // Pixels of a cell that differ from a colour: the picture drawn over its page or strip.
    auto drawnIn = [&](int left, int top, int width, int height, engine::Color32 behind) {
        int drawn = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) drawn += !(drawing.renderer()->ReadPixel(x, y) == behind);
        }
        return drawn;
    };
    constexpr int COLUMNS = ContactSheetScene::COLUMNS, WIDTH = ContactSheetScene::CELL_WIDTH;
    for (int number = 0; number < ContactSheetScene::HERO_COUNT; ++number) {
        // Integer division comes first and gives the row, which is then multiplied by the cell
        // height; the remainder gives the column. Rearranging the expression would change the
        // result.
        const int top = ContactSheetScene::TOP + number / COLUMNS * ContactSheetScene::HERO_CELL_HEIGHT;
        EXPECT_GT(drawnIn(number % COLUMNS * WIDTH, top, WIDTH, ContactSheetScene::HERO_CELL_HEIGHT, page), 500)
            << "hero " << number;
    }
    for (int stage = 0; stage < ContactSheetScene::MONSTER_COUNT; ++stage) {
        const int top = ContactSheetScene::MONSTERS_TOP + stage / COLUMNS * ContactSheetScene::MONSTER_CELL_HEIGHT;
        // Monsters stand on a strip with its own colour, sampled one pixel inside the cell's
        // corner. Measuring against the page would count the whole strip as drawn, even with no
        // monster on it.
        const engine::Color32 strip = drawing.renderer()->ReadPixel(stage % COLUMNS * WIDTH + 1, top + 1);
        EXPECT_FALSE(strip == page);
        // The middle of the cell, where neighbours' bosses do not reach.
        EXPECT_GT(drawnIn(stage % COLUMNS * WIDTH + 12, top + 10, WIDTH - 24, ContactSheetScene::MONSTER_CELL_HEIGHT - 10, strip), 800)
            << "stage " << stage;
    }
}

}  // namespace
}  // namespace game

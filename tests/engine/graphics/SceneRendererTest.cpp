/*
 * Draws sprites of plain colours and reads single pixels back to check where they land and which
 * one is on top. World units become pixels through the camera: by default the origin is at (360,
 * 640), 100 pixels to a unit, with world y up and screen y down. Changes to the scene show only
 * after a drawn frame, so the tests call Frame or RunFrames before they look again.
 */
#include "engine/graphics/SceneRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/engine/graphics/HeadlessFrame.h"

namespace engine::testing {
namespace {

constexpr Color32 RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255};

class SceneRendererTest : public HeadlessFrame {
protected:
    // A square sprite of one colour, `pixels` texels wide at 100 texels per unit.
    Sprite Solid(Color32 colour, int pixels = 20) {
        // Nearest filtering keeps texels unblended, so pixels can be compared with the colour
        // exactly.
        return Sprite::Whole(renderer->CreateTexture(PixelCanvas(pixels, pixels, colour), TextureFilter::Nearest));
    }
    // The sprite is centred on `at`: the default 20 texels at 100 to a unit cover 10 pixels to
    // each side.
    SpriteRenderer& MakeSprite(Vector3 at, Color32 colour, int order = 0, int pixels = 20) {
        GameObject& object = scene->CreateObject("Sprite");
        object.transform().SetPosition(at);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = Solid(colour, pixels);
        sprite.sortingOrder = order;
        return sprite;
    }
};

TEST_F(SceneRendererTest, SpriteLandsWhereTheCameraSeesItsWorldPosition) {
    MakeSprite({1, 2, 0}, RED);  // 0.2 units wide: 20 pixels
    Frame();
    // The default view is centred on the origin at 100 pixels per unit.
    EXPECT_EQ(Pixel(460, 440), RED);
    EXPECT_EQ(Pixel(451, 431), RED);
    EXPECT_EQ(Pixel(468, 448), RED);
    EXPECT_TRUE(IsBackground(449, 440));
    EXPECT_TRUE(IsBackground(471, 440));
    EXPECT_TRUE(IsBackground(460, 429));

    GameObject& cameraObject = scene->CreateObject("Camera");
    cameraObject.transform().SetPosition({1, 2, 0});
    // The size is half the visible height, so 1280 pixels show 6.4 units. The sprite is now 40
    // pixels wide around the centre, from 340 to 380.
    cameraObject.AddComponent<Camera>().orthographicSize = 3.2f;  // 200 pixels per unit
    Frame();
    EXPECT_EQ(Pixel(360, 640), RED);
    EXPECT_EQ(Pixel(341, 621), RED) << "twice the size: 40 pixels";
    EXPECT_TRUE(IsBackground(338, 640));
}

TEST_F(SceneRendererTest, ScalePivotRotationAndFlipShapeTheSprite) {
    PixelCanvas halves(20, 10, RED);
    halves.FillRect({10, 0, 10, 10}, BLUE);  // right half blue
    GameObject& object = scene->CreateObject("Halves");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite::Whole(renderer->CreateTexture(halves, TextureFilter::Nearest), {0, 0});  // bottom-left pivot
    object.transform().SetLocalScale({2, 2, 1});
    Frame();
    // 40×20 pixels with the bottom-left corner at the screen centre.
    EXPECT_EQ(Pixel(365, 625), RED);
    EXPECT_EQ(Pixel(395, 625), BLUE);
    EXPECT_TRUE(IsBackground(365, 645));
    EXPECT_TRUE(IsBackground(355, 625));

    // The flip swaps the halves inside the same rectangle. It does not mirror the sprite across
    // its corner pivot, which would move it left of x = 360.
    sprite.flipX = true;
    Frame();
    EXPECT_EQ(Pixel(365, 625), BLUE);
    EXPECT_EQ(Pixel(395, 625), RED);

    sprite.flipX = false;
    // The sprite now spans x 340–360 and y 600–640. Red was the half next to the pivot, so it
    // becomes the lower one and blue the upper.
    object.transform().SetLocalRotationZ(90);  // a quarter turn anticlockwise about the pivot
    Frame();
    EXPECT_EQ(Pixel(350, 630), RED) << "now standing up, left of the pivot";
    EXPECT_EQ(Pixel(350, 605), BLUE);
    EXPECT_TRUE(IsBackground(370, 625));
}

TEST_F(SceneRendererTest, SortingOrderDecidesOverlapThenCreationOrder) {
    // Red covers x 350–370 and green 360–380: x = 365 lies in both, x = 375 only in green.
    MakeSprite({0, 0, 0}, RED, 5);
    MakeSprite({0.1f, 0, 0}, GREEN, 1);  // created later but ordered below
    Frame();
    EXPECT_EQ(Pixel(365, 640), RED);
    EXPECT_EQ(Pixel(375, 640), GREEN);

    MakeSprite({0.1f, 0, 0}, BLUE, 5);  // same order as the red one, created later: on top
    Frame();
    EXPECT_EQ(Pixel(365, 640), BLUE);
}

TEST_F(SceneRendererTest, InactiveObjectsAndDisabledRenderersDrawNothing) {
    SpriteRenderer& hidden = MakeSprite({0, 0, 0}, RED);
    GameObject& parent = scene->CreateObject("Parent");
    SpriteRenderer& child = MakeSprite({1, 0, 0}, GREEN);
    // The child stays active itself, so only its inactive parent can hide it.
    child.transform().SetParent(&parent.transform());
    hidden.gameObject().SetActive(false);
    parent.SetActive(false);
    Frame();
    EXPECT_TRUE(IsBackground(360, 640));
    EXPECT_TRUE(IsBackground(460, 640));

    // With the object active again, the disabled component alone must keep the sprite away.
    hidden.gameObject().SetActive(true);
    hidden.SetEnabled(false);
    Frame();
    EXPECT_TRUE(IsBackground(360, 640));
}

TEST_F(SceneRendererTest, DrawsOnlyOnFramesTheEngineRenders) {
    engine.SetRenderInterval(3);
    SpriteRenderer& sprite = MakeSprite({0, 0, 0}, RED);
    engine.RunFrames(3);  // the third frame draws
    EXPECT_EQ(Pixel(360, 640), RED);
    sprite.gameObject().SetActive(false);
    // Frames four and five are not drawn, so the hidden sprite is still in the picture. The sixth
    // frame clears it.
    engine.RunFrames(2);
    EXPECT_EQ(Pixel(360, 640), RED) << "frames between drawn ones leave the last picture";
    engine.RunFrames(1);
    EXPECT_TRUE(IsBackground(360, 640));
}

TEST_F(SceneRendererTest, CodeDrawnArtIsMadeOncePerKey) {
    int drawn = 0;
    // Counts the calls, to tell a reused texture from a second one drawn with the same pixels.
    auto draw = [&] {
        ++drawn;
        return PixelCanvas(4, 4, RED);
    };
    auto first = drawing->Art("swatch", draw);
    auto second = drawing->Art("swatch", draw);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(drawn, 1);
}

}  // namespace
}  // namespace engine::testing

/*
 * Loads the whole showcase scene, lets it run for two seconds, then checks the saved picture, the
 * colours in a few places and one button. Counts are lower bounds with a colour tolerance, so
 * small changes of layout or smoothing pass.
 */
#include "engine/showcase/ShowcaseScene.h"

#include <filesystem>

#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "tests/engine/graphics/HeadlessFrame.h"

namespace engine::testing {
namespace {

using ShowcaseSceneTest = HeadlessFrame;

TEST_F(ShowcaseSceneTest, RendersEveryPartAndSavesAScreenshot) {
    RegisterShowcaseScene(engine);
    engine.LoadScene("Showcase");
    engine.Step(2);
    const auto path = std::filesystem::temp_directory_path() / "herofold-showcase.png";
    ASSERT_TRUE(renderer->SavePng(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);

    EXPECT_GT(CountColour({20, 118, 680, 90}, Color32(255, 255, 255), 10), 2000) << "the title";
    // The area holds 80 × 90 = 7200 pixels, so a little under half must match.
    EXPECT_GT(CountColour({320, 320, 80, 90}, Color32::From(Theme::PRIMARY), 40), 3000) << "the square";
    EXPECT_GT(CountColour({40, 480, 640, 30}, Color32(0xff, 0xf8, 0xec), 8), 5000) << "the panel";

    // Its buttons answer the pointer.
    auto* ok = scene->Find("Canvas/Widgets/Ok");
    ASSERT_NE(ok, nullptr);
    int clicks = 0;
    ok->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    // Asks the button for its place, so the tap follows the layout. The click is counted during
    // Tap itself, without another frame.
    const Rect area = ok->GetComponent<RectTransform>()->ScreenRect();
    Tap(area.Center());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing

// A content folder that cannot be used: the main scene shows what is wrong (the file and the entry,
// also for problems across files) and a button that quits, instead of ending the process.
#include "game/scenes/ContentErrorScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Renderer.h"
#include "engine/store/StoreSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"
#include "game/content/ContentLoader.h"
#include "game/core/Game.h"
#include "game/scenes/MainScene.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each case copies the default content folder to a temporary place, damages one JSON file in it
// and loads the main scene from that copy. The test then looks up the error panel by its path in
// the scene, compares its text with the expected words and clicks the quit button. The damage must
// be on disk before the scene is loaded, and the copy is removed at the end.
struct BrokenContent {
    const char* name;
    const char* file;
    // Receives the parsed file by reference and edits it in place; the test then writes the result
    // back over the copy.
    std::function<void(json&)> breakIt;
    // Matched as a substring of the label's text, so the wording around it is free to change.
    const char* expected;
};

class ContentErrorScreenTest : public testing::TestWithParam<BrokenContent> {};

TEST_P(ContentErrorScreenTest, BrokenContentShowsWhatIsWrongAndQuits) {
    const BrokenContent& c = GetParam();
    // The process id keeps test programs running side by side apart. Cases within one process
    // share this path, so leftovers are removed before the copy is made.
    const fs::path folder = fs::temp_directory_path() / ("herofold-content-" + std::to_string(getpid())) / "content";
    fs::remove_all(folder.parent_path());
    fs::create_directories(folder.parent_path());
    fs::copy(ContentLoader::DefaultFolder(), folder, fs::copy_options::recursive);
    json document = json::parse(std::ifstream(folder / c.file));
    c.breakIt(document);
    // The temporary stream is closed at the end of this statement, so the whole damaged file is
    // written before the scene loads it.
    std::ofstream(folder / c.file) << document.dump();

    engine::Log::SetQuiet(true);
    // Declared outside the engine's block because SceneRenderer is given a reference to it; the
    // renderer must outlive the engine.
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless();
    {
        engine::Engine engine;
        engine.AddSystem<engine::StoreSystem>("");
        engine.AddSystem<engine::TweenManager>();
        engine.AddSystem<engine::PointerInput>();
        engine.AddSystem<engine::UiInput>();
        engine.AddSystem<engine::SceneRenderer>(*renderer);
        MainScene::Services services;
        services.contentFolder = folder;
        MainScene::Register(engine, services);
        engine.LoadScene(MainScene::NAME);
        engine.RunFrames(2);

        EXPECT_EQ(Game::Instance, nullptr) << "no game runs on broken content";
        const engine::GameObject* problems = engine.scene().Find("ContentErrorCanvas/ErrorPanel/Problems");
        ASSERT_NE(problems, nullptr);
        EXPECT_THAT(problems->GetComponent<engine::Label>()->text(), testing::HasSubstr(c.expected));
        // The picture lies beside the content folder and is deleted with it, so the check is only
        // that the error screen can be drawn and saved.
        const std::string shot = (folder.parent_path() / (std::string(c.name) + ".png")).string();
        EXPECT_TRUE(renderer->SavePng(shot));

        engine::GameObject* quit = engine.scene().Find("ContentErrorCanvas/ErrorPanel/QuitButton");
        ASSERT_NE(quit, nullptr);
        quit->GetComponent<engine::Button>()->Click();
        // Quitting is only a request noted by the engine, which is why the test can go on and read
        // it after the click.
        EXPECT_TRUE(engine.QuitRequested());
    }
    engine::Log::SetQuiet(false);
    fs::remove_all(folder.parent_path());
}

// The name of a case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores. Entries are counted from zero: damaging items[3] must be reported as
// entry 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrorScreenTest,
    testing::Values(
        BrokenContent{"BadEntry", "items.json", [](json& d) { d["items"][3]["ItemType"] = "Nonsense"; },
                      "content/items.json: entry 3"},
        // Only the check across files finds this one: the language file lacks a hero's name.
        BrokenContent{"MissingName", "Lang.json",
                      [](json& d) {
                          // Bound by reference, since erasing from a copy would leave the document
                          // whole.
                          auto& items = d["langItems"];
                          // The size is read again on every pass, so the index stays in range
                          // after an entry has been erased.
                          for (std::size_t i = 0; i < items.size(); ++i) {
                              if (items[i]["key"] == "HERO_RECRUIT") items.erase(i);
                          }
                      },
                      "is not in content/Lang.json"}),
    [](const testing::TestParamInfo<BrokenContent>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

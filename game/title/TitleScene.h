#pragma once
// Builds the title scene ("TitleScene") for the 720×1280 portrait screen: the logo, a row of heroes,
// the start, help and cloud buttons, the version line, the options gear (music, effects, power save,
// language), and the help and cloud panels. The manager reads the saved game and signs in again when
// it is created; the version check starts with it. The back-key watch is made here once and serves
// every scene after.
#include <filesystem>
#include <string>

#include "engine/system/AppInfo.h"
#include "game/content/ContentLoader.h"
#include "game/title/StoreListing.h"

namespace engine {
class AudioSystem;
class Engine;
class Scene;
}  // namespace engine

namespace game {

class TitleScene {
public:
    static constexpr const char* NAME = "TitleScene";

    struct Services {
        engine::AudioSystem* audio = nullptr;  // none: silent
        std::filesystem::path contentFolder = ContentLoader::DefaultFolder();
        // The store page the version check reads is storePageAddress + appIdentifier.
        std::string storePageAddress = StoreListing::PAGE_ADDRESS;
        // The update question opens storeLink + appIdentifier.
        std::string storeLink = StoreListing::STORE_LINK;
        std::string appIdentifier = std::string(engine::AppInfo::Identifier());
        std::string appVersion = std::string(engine::AppInfo::Version());
    };

    // Layout, in reference screen pixels from the top.
    static constexpr float LOGO_Y = 330;
    static constexpr float HEROES_Y = 650;
    static constexpr float START_Y = 860;
    static constexpr float SECOND_ROW_Y = 1000;

    static void Build(engine::Scene& scene, const Services& services);
    static void Register(engine::Engine& engine, Services services);
};

}  // namespace game

#pragma once
// Builds the main scene ("MainScene") for the 720×1280 portrait screen, 100
// pixels to a world unit with the world's origin at the screen's centre. From
// the top: the HUD bar, the monster's health bar, the monster on its mound
// with the stage's background behind it, the heroes' arena, the spawn portal
// with its badge at the arena's bottom-left, and a free bar at the bottom for
// the shop and book buttons. The REBORN button shows on the last stage; the
// gear at the top right opens the options.
#include <filesystem>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "game/content/ContentLoader.h"

namespace engine {
class AudioSystem;
class Engine;
class Scene;
}  // namespace engine

namespace platform {
class InAppPurchases;
class ReviewPrompt;
class RewardedAdNetwork;
class RewardedAdObjectNetwork;
}  // namespace platform

namespace game {

class MainScene {
public:
    static constexpr const char* NAME = "MainScene";

    // What the scene uses from outside; each may be absent (silent, no review prompt, no ads, no store).
    struct Services {
        engine::AudioSystem* audio = nullptr;
        platform::ReviewPrompt* reviewPrompt = nullptr;
        platform::RewardedAdObjectNetwork* primaryAds = nullptr;
        platform::RewardedAdNetwork* secondaryAds = nullptr;
        platform::InAppPurchases* purchases = nullptr;
        std::filesystem::path contentFolder = ContentLoader::DefaultFolder();
    };

    // Layout, in reference screen pixels (y down) and world units.
    static constexpr engine::Rect HP_BAR{125, 122, 470, 30};
    // The stage, the monster's name and the damage per second, under the health bar.
    static constexpr engine::Rect STAGE_LINE{125, 160, 470, 62};
    // The four boost indicators, between the monster's mound and the arena.
    static constexpr engine::Rect BOOST_ROW{195, 512, 330, 72};
    // Where heroes' feet may stand: inside the drawn arena by half a hero across and a head's height at
    // the top, so a hero at an edge (a reorder's grid puts some there) stays on the arena.
    static constexpr engine::Rect FIELD{95, 660, 530, 370};
    static constexpr engine::Rect SPAWN_AREA{110, 690, 500, 320};
    static constexpr engine::Rect REBORN_BUTTON{546, 470, 156, 64};
    // The same size as the services' buttons down the left edge, mirroring the first of them.
    static constexpr engine::Rect OPTIONS_BUTTON{624, 170, 84, 84};
    static constexpr float BOTTOM_BAR_HEIGHT = 150;
    static constexpr engine::Vector3 ENEMY_LOCATION{0, 2.6f, 0};
    static constexpr engine::Vector3 SPAWN_POINT{-3.02f, -4.42f, 0};

    // Content files that cannot be used give an error screen that names them instead of the game.
    static void Build(engine::Scene& scene, const Services& services);
    static void Register(engine::Engine& engine, Services services);
};

}  // namespace game

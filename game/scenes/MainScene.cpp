/*
 * Loads the game's content and puts together the objects of the main scene, or an error screen if
 * the content is unusable. Build works from the top down: catalogs go into Game, then three
 * stacked canvases are filled by the builders, then the pools, generators and ad manager are
 * created and given their templates and outside services. Objects are tied together by passing
 * references from one step to a later one, so a step can only move if what it uses is still built
 * before it. Register hands Build to the engine under the scene's name.
 */
#include "game/scenes/MainScene.h"

#include "engine/camera/Camera.h"
#include "engine/camera/ScreenSpace.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ContentError.h"
#include "game/content/ContentLoader.h"
#include "game/art/ArtLibrary.h"
#include "game/boosts/BoostIndicatorsBuilder.h"
#include "game/core/Game.h"
#include "game/economy/ImprovementStatusWindow.h"
#include "game/economy/ImprovementStatusWindowBuilder.h"
#include "game/economy/RebornScreenBuilder.h"
#include "game/economy/ShopManager.h"
#include "game/field/ComponentPoolManager.h"
#include "game/field/DragHint.h"
#include "game/field/FieldEffects.h"
#include "game/field/ObjectPoolManager.h"
#include "game/field/SpawnBadgeBuilder.h"
#include "game/field/SpriteFactory.h"
#include "game/field/UnitGenerator.h"
#include "game/field/UnitPrefab.h"
#include "game/locale/LanguageManager.h"
#include "game/save/SaveStatusNotice.h"
#include "game/scenes/ContentErrorScreen.h"
#include "game/services/AdIds.h"
#include "game/services/AdsManager.h"
#include "game/services/IAPShopBuilder.h"
#include "game/services/ServicesButtonsBuilder.h"
#include "game/stages/BossKillEffect.h"
#include "game/stages/EnemyGenerator.h"
#include "game/stages/EnemyHPBuilder.h"
#include "game/stages/EnemyPrefab.h"
#include "game/stages/StageBackgrounds.h"
#include "game/stages/StageLineBuilder.h"
#include "game/ui/BottomBarBuilder.h"
#include "game/ui/CollectionWindowBuilder.h"
#include "game/ui/DialogBuilder.h"
#include "game/ui/FloatingTextPrefabs.h"
#include "game/ui/HudBuilder.h"
#include "game/ui/LoadingBuilder.h"
#include "game/ui/NewCollectionPanelBuilder.h"
#include "game/ui/OptionsPanelBuilder.h"
#include "game/ui/ShopPanelBuilder.h"
#include "game/ui/SoundBuilder.h"
#include "game/ui/ToastBuilder.h"
#include "game/ui/ToastManager.h"

namespace game {

namespace {

// Canvases with a higher order are drawn over those with a lower one.
constexpr int GAME_CANVAS_ORDER = 0;
constexpr int COLLECTION_CANVAS_ORDER = 5;  // the book and the hero card, under dialogs and toasts
constexpr int OVERLAY_CANVAS_ORDER = 10;

// The stretched rectangle makes the canvas's root fill the screen, which PlaceOnScreen relies on
// in the parent of what it places.
engine::GameObject& BuildCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
    engine::GameObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    canvas.AddComponent<engine::RectTransform>().Stretch();
    return canvas;
}

// An element placed by its rectangle on the screen (y down) in a parent that fills the canvas.
engine::RectTransform& PlaceOnScreen(engine::GameObject& object, engine::Rect screen) {
    // Some objects come from a builder and may have a rectangle already; that one is reused, and a
    // second is never added.
    auto& rect = object.GetComponent<engine::RectTransform>() ? *object.GetComponent<engine::RectTransform>()
                                                              : object.AddComponent<engine::RectTransform>();
    // Pinned to the parent's top-left corner, where interface y grows upwards, so the screen's y
    // is negated. REBORN_BUTTON {546, 470, 156, 64} becomes size 156×64 at (546, -470).
    rect.SetAnchors({0, 1}, {0, 1}, {0, 1});
    rect.sizeDelta = {screen.width, screen.height};
    rect.anchoredPosition = {screen.x, -screen.y};
    return rect;
}

engine::Sprite ButtonArt() {
    return SpriteFactory::Get(
        "ui/reborn-button",
        [] {
            engine::PixelCanvas canvas(64, 64);
            // The dark shape fills the whole 64×64 picture and the lighter one covers 58×56 of it
            // from (3, 3), so the rim is 3 pixels wide on three sides and 64 - 59 = 5 on the
            // fourth.
            canvas.FillRoundedRect({0, 0, 64, 64}, 18, engine::Color32::Hex(0x5a1030));
            canvas.FillRoundedRect({3, 3, 58, 56}, 15,
                                   engine::Paint::Vertical(engine::Color32::Hex(0xff9a3d), engine::Color32::Hex(0xe0412f)));
            return canvas;
        },
        {0.5f, 0.5f}, engine::Sprite::DEFAULT_PIXELS_PER_UNIT, engine::TextureFilter::Linear);
}

// Returns the button inactive, so it stays out of sight until something activates it; Build passes
// it to the EnemyGenerator for that. The click handler keeps a reference to game, which must live
// as long as the button.
engine::GameObject& BuildRebornButton(engine::GameObject& canvas, Game& game) {
    engine::Scene& scene = canvas.scene();
    engine::GameObject& button = scene.CreateObject("RebornButton", &canvas.transform());
    PlaceOnScreen(button, MainScene::REBORN_BUTTON);
    auto& image = button.AddComponent<engine::Image>();
    image.sprite = ButtonArt();
    image.type = engine::Image::Type::Sliced;
    // The border of 20 takes in the art's corner radius of 18, so only the straight parts stretch
    // when the 64-pixel picture is drawn 156 wide.
    image.sliceBorder = 20;
    button.AddComponent<engine::Button>().onClick.AddListener([&game] { game.OpenRebornUI(); });

    engine::GameObject& text = scene.CreateObject("Label", &button.transform());
    text.AddComponent<engine::RectTransform>().Stretch();
    auto& label = text.AddComponent<engine::Label>();
    label.SetText("REBORN");
    label.fontSize = 30;
    label.bold = true;
    label.outlineWidth = 2;
    label.outlineColor = engine::Color::Hex(0x5a1030);
    RebornScreenBuilder::BuildFire(button, game);
    button.SetActive(false);
    return button;
}

// Takes the content by value and moves each catalog out of it, so the caller's copy is spent
// afterwards. The art is registered from Game's catalogs and therefore has to come after the
// moves.
void LoadCatalogs(Game& game, GameContent content) {
    game.HeroProfiles = std::move(content.HeroProfiles);
    game.MonsterProfiles = std::move(content.MonsterProfiles);
    game.ItemProfiles = std::move(content.ItemProfiles);
    game.PricePolicy = std::move(content.PricePolicy);
    // The pictures follow the catalogs' sprite names, also for a content folder other than the shipped one.
    ArtLibrary::Register(game.HeroProfiles, game.MonsterProfiles, game.ItemProfiles);
}

// An object without any component, used only as a marked place in the world.
engine::Transform& BuildPoint(engine::Scene& scene, const char* name, engine::Vector3 position) {
    engine::GameObject& point = scene.CreateObject(name);
    point.transform().SetPosition(position);
    return point.transform();
}

}  // namespace

void MainScene::Build(engine::Scene& scene, const Services& services) {
    engine::Scene::ConstructionScope scope(scene);
    // Every file and the checks across them first: a broken one shows what is wrong instead of the game.
    GameContent content;
    // On failure the error screen becomes the whole scene: the return below skips the language,
    // the sound, Game and all else. The problems are logged one by one first, as the screen shows
    // only some of them.
    try {
        content = ContentLoader::Load(services.contentFolder);
    } catch (const ContentError& error) {
        for (const std::string& problem : error.Problems()) engine::Log::Error(problem);
        ContentErrorScreen::Build(scene, error.Problems());
        return;
    }
    // Creation steps run in this order: the language and the sound come before everything that uses them.
    scene.CreateObject("LanguageManager").AddComponent<LanguageManager>(services.contentFolder);
    SoundBuilder::Build(scene, services.audio, services.contentFolder);
    scene.CreateObject("Main Camera").AddComponent<engine::Camera>();

    // The shops build their rows when the scene starts, before Game applies the saved record to them.
    ShopManager& shops = scene.CreateObject("ShopManager").AddComponent<ShopManager>();
    engine::GameObject& gameObject = scene.CreateObject("Game");
    Game& game = gameObject.AddComponent<Game>();
    // From here on the monsters are counted through game, since content has been moved from.
    LoadCatalogs(game, std::move(content));
    StageBackgrounds::Build(scene, static_cast<int>(game.MonsterProfiles.size()));

    engine::GameObject& canvas = BuildCanvas(scene, "Canvas", GAME_CANVAS_ORDER);
    // Both areas are created now as children of the canvas and get their rectangles further down,
    // when UnitGenerator and Game take them.
    engine::GameObject& fieldArea = scene.CreateObject("UnitArea", &canvas.transform());
    engine::GameObject& spawnArea = scene.CreateObject("UnitGenerationArea", &canvas.transform());
    EnemyHPBuilder::Build(canvas, HP_BAR);
    // The badge is placed from the same world point where heroes appear, so moving SPAWN_POINT
    // moves both. At 100 pixels to a unit its x is 360 - 302 = 58; the height is subtracted from
    // the reference height because the badge measures it from the opposite edge.
    engine::Image& spawnProgress = SpawnBadgeBuilder::Build(
        canvas, engine::Camera::MainView().WorldToScreen(SPAWN_POINT).x,
        engine::ScreenSpace::REFERENCE_HEIGHT - engine::Camera::MainView().WorldToScreen(SPAWN_POINT).y);
    engine::GameObject& rebornButton = BuildRebornButton(canvas, game);
    GUIController& hud = HudBuilder::Build(canvas);
    engine::Button& stageLine = StageLineBuilder::Build(canvas, STAGE_LINE);
    BoostIndicatorsBuilder::Build(canvas, BOOST_ROW, spawnProgress, engine::Camera::MainView().WorldToScreen(SPAWN_POINT));
    ServicesButtonsBuilder::Build(canvas, game);

    engine::GameObject& collectionCanvas = BuildCanvas(scene, "CollectionCanvas", COLLECTION_CANVAS_ORDER);
    // The book is built before the bottom bar, although on another canvas, because the bar's field
    // actions take a reference to it.
    CollectionWindow& book = CollectionWindowBuilder::Build(collectionCanvas);
    NewCollectionPanelBuilder::Build(collectionCanvas);
    engine::GameObject& bottomBar = BottomBarBuilder::Build(canvas);
    BottomBarBuilder::AddFieldActions(bottomBar, game, book);
    ShopPanelBuilder::Build(canvas, bottomBar, shops);

    engine::GameObject& overlay = BuildCanvas(scene, "OverlayCanvas", OVERLAY_CANVAS_ORDER);
    OptionManager& options = OptionsPanelBuilder::Build(overlay);
    // The gear sits on the game canvas while its panel sits on the overlay, so the open panel
    // covers it.
    PlaceOnScreen(OptionsPanelBuilder::BuildOpenButton(canvas, options).gameObject(), OPTIONS_BUTTON);
    ImprovementStatusWindow& status = ImprovementStatusWindowBuilder::Build(overlay);
    stageLine.onClick.AddListener([&status] { status.OpenImprovementStatusWindow(); });
    RebornScreenBuilder::BuildScreen(overlay, game);
    IAPShopBuilder::BuildOpenButton(hud, IAPShopBuilder::Build(overlay, services.purchases));
    ToastManager& toast = ToastBuilder::Build(overlay, ToastBuilder::ABOVE_THE_FIELD);
    toast.higherBandHeight = ToastBuilder::OVER_THE_MONSTER;
    // Asked as a function, so the answer follows the shop panels as they open and close: the toast
    // counts as standing higher while one is open.
    toast.standsHigher = [&shops] { return shops.CurrentShopPanel() != nullptr; };
    // Needs the ToastManager and the LanguageManager to speak, and waits by itself while either is
    // absent.
    overlay.AddComponent<SaveStatusNotice>();
    DialogBuilder::Build(overlay);
    LoadingBuilder::Build(overlay);
    RebornScreenBuilder::BuildFade(overlay, game);

    scene.CreateObject("BossKillEffect").AddComponent<BossKillEffect>();
    engine::GameObject& hint = scene.CreateObject("DragHint");
    hint.AddComponent<DragHint>().hand = &scene.CreateObject("Hand", &hint.transform()).AddComponent<engine::SpriteRenderer>();

    // The pools get their templates here, while the scene is still being built, before play asks
    // them for a copy.
    auto& pools = scene.CreateObject("ComponentPoolManager").AddComponent<ComponentPoolManager>();
    pools.UnitTemplate = UnitPrefab::Make();
    pools.OutlineNumberTemplate = FloatingTextPrefabs::OutlineNumberPrefab();
    pools.OutlineTextTemplate = FloatingTextPrefabs::OutlineTextPrefab();
    scene.CreateObject("ObjectPoolManager").AddComponent<ObjectPoolManager>().HitParticleTemplates =
        FieldEffects::HitParticles();

    auto& enemies = scene.CreateObject("EnemyGenerator").AddComponent<EnemyGenerator>();
    enemies.EnemyTemplate = EnemyPrefab::Make();
    enemies.rebornButton = &rebornButton;
    // May be null, as may the two ad networks below; AdsManager checks for that before using them.
    enemies.reviewManager = services.reviewPrompt;

    auto& ads = scene.CreateObject("AdsManager").AddComponent<AdsManager>();
    // AdsManager picks its platform's ids and starts both networks in Awake, so the ids and the
    // networks must be in place before that runs.
    AdIds::Configure(ads);
    ads.primaryNetwork = services.primaryAds;
    ads.secondaryNetwork = services.secondaryAds;

    auto& spawner = scene.CreateObject("UnitGenerator").AddComponent<UnitGenerator>();
    // SPAWN_AREA lies inside FIELD, 15 pixels in at each side, 30 at the top and 20 at the bottom,
    // so a point picked within it is also within the field.
    spawner.UnitGenerationArea = &PlaceOnScreen(spawnArea, SPAWN_AREA);
    spawner.ProgressImage = &spawnProgress;
    spawner.positionEffect = FieldEffects::LandingParticle();

    // The parent of the heroes stands at the world's origin and so adds no offset to what is
    // placed under it.
    game.UnitCloneParent = &BuildPoint(scene, "Units", engine::Vector3::Zero());
    game.UnitGenerationLocation = &BuildPoint(scene, "UnitGenerationLocation", SPAWN_POINT);
    // ENEMY_LOCATION's y of 2.6 is 260 pixels above the screen's centre, or 640 - 260 = 380 from
    // the top, which is above the boost row at 512.
    game.EnemyLocation = &BuildPoint(scene, "EnemyLocation", ENEMY_LOCATION);
    game.UnitArea = &PlaceOnScreen(fieldArea, FIELD);
    game.deadParticle = FieldEffects::DeadParticle();
}

void MainScene::Register(engine::Engine& engine, Services services) {
    // The services are captured by value, so the scene can be built after the caller's struct is
    // gone. The pointers inside are only borrowed, and what they point to must outlive the
    // registration.
    engine.RegisterScene(NAME, [services](engine::Scene& scene) { Build(scene, services); });
}

}  // namespace game

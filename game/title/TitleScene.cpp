/*
 * Puts the title scene together from two canvases: one for the logo, heroes and buttons, and one
 * above it for panels, toast, dialog and loading. Build creates the TitleSceneManager before the
 * buttons and panels, since their click handlers capture it, and then fills in the manager's
 * pointers to what it controls. The version checker and the picture warm-up get objects of their
 * own. Register ties Build to the scene's name, together with the services it needs.
 */
#include "game/title/TitleScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/SceneRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtLibrary.h"
#include "game/art/HeroArt.h"
#include "game/locale/LanguageManager.h"
#include "game/title/AndroidEscapeManager.h"
#include "game/title/CloudPanelBuilder.h"
#include "game/title/HelpPanelBuilder.h"
#include "game/title/MainSceneWarmUp.h"
#include "game/title/TitleSceneManager.h"
#include "game/title/VersionChecker.h"
#include "game/ui/DialogBuilder.h"
#include "game/ui/LoadingBuilder.h"
#include "game/ui/LocaleWidgets.h"
#include "game/ui/OptionsPanelBuilder.h"
#include "game/ui/SoundBuilder.h"
#include "game/ui/ToastBuilder.h"

namespace game {

namespace {

using engine::Theme;

constexpr int TITLE_CANVAS_ORDER = 0;
// Higher than the title canvas, so an open panel covers the title; the space between the two
// leaves room for another canvas.
constexpr int OVERLAY_CANVAS_ORDER = 10;
constexpr engine::Vector2 START_BUTTON{440, 128};
constexpr engine::Vector2 SMALL_BUTTON{250, 100};
// The logo's pixel art three times over.
constexpr engine::Vector2 LOGO_SIZE{600, 216};
// The heroes shown on the title, by number: one of each look from the first to the strongest.
constexpr int PARADE[] = {0, 4, 9, 14, 19};
// Distance between the centres of neighbouring heroes, not the gap between their pictures.
constexpr float PARADE_SPACING = 124;
constexpr float HERO_HEIGHT = 180;
// Where the heroes' pictures begin, below the middle of the ground strip, so their feet stand on it.
constexpr float GROUND_FEET = 22 - HERO_HEIGHT * (HeroArt::HEIGHT - HeroArt::FEET) / HeroArt::HEIGHT;

engine::GameObject& BuildCanvas(engine::Scene& scene, const char* name, int sortingOrder) {
    engine::GameObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    canvas.AddComponent<engine::RectTransform>().Stretch();
    return canvas;
}

// Placed by its centre, in reference pixels from the top middle of the screen (x to the right, y down).
engine::RectTransform& PlaceFromTop(engine::GameObject& object, engine::Vector2 size, float x, float y) {
    engine::RectTransform& rect = Theme::RectOf(object);
    // Both anchors lie on the middle of the parent's top edge while the pivot is the object's own
    // centre, so y names where the centre goes. LOGO_Y and the other layout constants rely on
    // this.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f});
    rect.sizeDelta = size;
    // The rectangle's y grows upwards and the parameter's downwards, hence the change of sign.
    rect.anchoredPosition = {x, -y};
    return rect;
}

// Returns the transform of the parent that holds both the picture and the tagline, so the
// manager's scaling moves the two as one.
engine::Transform& BuildLogo(engine::GameObject& canvas) {
    engine::GameObject& logo = Theme::Element(canvas, "Logo");
    // The extra 70 makes room under the picture: the tagline takes 50 at the bottom edge, which
    // leaves 20 between them.
    PlaceFromTop(logo, {LOGO_SIZE.x, LOGO_SIZE.y + 70}, 0, TitleScene::LOGO_Y);

    auto& art = Theme::Element(logo, "Art").AddComponent<engine::Image>();
    Theme::RectOf(art.gameObject()).Place({0.5f, 1}, LOGO_SIZE, {0, 0});
    art.sprite = ArtLibrary::Logo();
    if (!art.sprite.texture) art.color = engine::Color::Hex(0xFFC83D);  // the logo's gold, where nothing is drawn
    art.preserveAspect = true;
    // Decoration only, so it is left out of touch handling.
    art.raycastTarget = false;

    engine::Label& tagline =
        LocaleWidgets::Text(logo, "Tagline", "용사를 합성하고 몬스터를 물리치세요!", "Merge heroes, beat the monsters!",
                            Theme::TextRole::Body);
    tagline.color = Theme::TEXT_LIGHT;
    tagline.bold = true;
    // The outline keeps the light text readable over the backdrop.
    tagline.outlineColor = Theme::OUTLINE;
    tagline.outlineWidth = 2;
    Theme::RectOf(tagline.gameObject()).Place({0.5f, 0}, {640, 50}, {0, 0});
    return logo.transform();
}

void BuildParade(engine::GameObject& canvas) {
    engine::GameObject& parade = Theme::Element(canvas, "Heroes");
    PlaceFromTop(parade, {680, 200}, 0, TitleScene::HEROES_Y);
    engine::Image& ground = Theme::Box(parade, "Ground", engine::Color::Hex(0x6FCF5A));
    // The strip is 44 high, and the 22 in GROUND_FEET is its middle line. The two numbers have to
    // change together or the heroes float or sink.
    Theme::RectOf(ground.gameObject()).Place({0.5f, 0}, {660, 44}, {0, 0});
    ground.raycastTarget = false;
    // Centres the row whatever the number of heroes: five with a spacing of 124 start at -124 * 4
    // / 2 = -248 and end at 248.
    const float first = -PARADE_SPACING * (std::size(PARADE) - 1) / 2.0f;
    for (std::size_t i = 0; i < std::size(PARADE); ++i) {
        auto& hero = Theme::Element(parade, "Hero").AddComponent<engine::Image>();
        hero.sprite = ArtLibrary::HeroSprite(PARADE[i]);
        hero.preserveAspect = true;
        hero.raycastTarget = false;
        // The width follows from the height and the proportions of the hero art, so the frame fits
        // the picture exactly.
        const float width = HERO_HEIGHT * HeroArt::WIDTH / HeroArt::HEIGHT;
        Theme::RectOf(hero.gameObject()).Place({0.5f, 0}, {width, HERO_HEIGHT},
                                               {first + PARADE_SPACING * static_cast<float>(i), GROUND_FEET});
    }
}

// Creates the start button and the row of two below it. The handlers capture the manager by
// reference, so it must stay alive while the buttons can be pressed.
void BuildButtons(engine::GameObject& canvas, TitleSceneManager& manager) {
    engine::Button& start =
        LocaleWidgets::Button(canvas, "StartButton", "게임 시작", "Start", Theme::ButtonStyle::Primary, START_BUTTON);
    PlaceFromTop(start.gameObject(), START_BUTTON, 0, TitleScene::START_Y);
    Theme::CaptionOf(start).fontSize = Theme::HEADING_SIZE;
    start.onClick.AddListener([&manager] { manager.OnStartButtonClick(); });
    manager.StartButton = &start;
    manager.StartButtonText = &Theme::CaptionOf(start);

    // Half of one button plus half of the gap: (250 + 30) / 2 = 140. Placed at -140 and 140, the
    // two buttons are 30 apart.
    const float offset = (SMALL_BUTTON.x + 30) / 2;
    engine::Button& help =
        LocaleWidgets::Button(canvas, "HelpButton", "도움말", "Help", Theme::ButtonStyle::Secondary, SMALL_BUTTON);
    PlaceFromTop(help.gameObject(), SMALL_BUTTON, -offset, TitleScene::SECOND_ROW_Y);
    help.onClick.AddListener([&manager] { manager.OpenHelpPanel(); });
    engine::Button& cloud =
        LocaleWidgets::Button(canvas, "CloudButton", "클라우드", "Cloud", Theme::ButtonStyle::Secondary, SMALL_BUTTON);
    PlaceFromTop(cloud.gameObject(), SMALL_BUTTON, offset, TitleScene::SECOND_ROW_Y);
    cloud.onClick.AddListener([&manager] { manager.OpenCloudPanel(); });
}

engine::Label& BuildDebugText(engine::GameObject& canvas) {
    engine::Label& text = Theme::Text(canvas, "DebugText", "", Theme::TextRole::Small);
    engine::RectTransform& rect = Theme::RectOf(text.gameObject());
    // Pinned to the lower left corner, with the text aligned to the bottom, so added lines push
    // the earlier ones up.
    rect.SetAnchors({0, 0}, {0, 0}, {0, 0});
    rect.sizeDelta = {680, 80};
    rect.anchoredPosition = {20, 12};
    text.alignment = engine::TextAnchor::LowerLeft;
    text.color = engine::Color(1, 1, 1, 0.8f);
    return text;
}

// The watch outlives the title, so a return to this scene finds Instance set and makes no second
// one. Two of them would both answer the same press.
void BuildBackKeyWatch(engine::Scene& scene) {
    if (AndroidEscapeManager::Instance) return;
    engine::GameObject& watch = scene.CreateObject("AndroidEscapeManager");
    watch.AddComponent<AndroidEscapeManager>();
    watch.DontDestroyOnLoad();
}

}  // namespace

void TitleScene::Build(engine::Scene& scene, const Services& services) {
    engine::Scene::ConstructionScope scope(scene);
    // Creation steps run in this order: the language and the sound come before everything that uses them.
    scene.CreateObject("LanguageManager").AddComponent<LanguageManager>(services.contentFolder);
    SoundBuilder::Build(scene, services.audio, services.contentFolder);
    scene.CreateObject("Main Camera").AddComponent<engine::Camera>();

    engine::GameObject& canvas = BuildCanvas(scene, "Canvas", TITLE_CANVAS_ORDER);
    Theme::Background(canvas);
    // A tall screen's bars carry the backdrop's gradient on past the frame.
    if (engine::SceneRenderer* drawing = engine::SceneRenderer::Current()) {
        drawing->renderer().SetLetterboxColours(Theme::BACKGROUND_TOP, Theme::BACKGROUND_BOTTOM);
    }
    engine::Transform& logo = BuildLogo(canvas);
    BuildParade(canvas);
    engine::Label& debugText = BuildDebugText(canvas);

    engine::GameObject& overlay = BuildCanvas(scene, "OverlayCanvas", OVERLAY_CANVAS_ORDER);
    engine::GameObject& managerObject = scene.CreateObject("TitleSceneManager");
    // Created before the widgets it points to because their handlers need it. Its Awake uses the
    // logo, the debug text and the cloud panel's buttons, so it must not run until the assignments
    // below are done.
    auto& manager = managerObject.AddComponent<TitleSceneManager>();
    BuildButtons(canvas, manager);
    engine::GameObject& help = HelpPanelBuilder::Build(overlay, manager);
    CloudPanelBuilder::Build(overlay, manager);
    OptionManager& options = OptionsPanelBuilder::Build(overlay);
    engine::Button& gear = OptionsPanelBuilder::BuildOpenButton(canvas, options);
    // Keeps the size the button was built with and moves only its place, 24 pixels in from the top
    // right corner.
    Theme::RectOf(gear.gameObject()).Place({1, 1}, Theme::RectOf(gear.gameObject()).sizeDelta, {-24, -24});
    ToastBuilder::Build(overlay);
    DialogBuilder::Build(overlay);
    LoadingBuilder::Build(overlay);
    manager.HelpPanel = &help;
    manager.Logo = &logo;
    manager.DebugText = &debugText;
    // Joined here once, so the manager holds the complete link; the version checker below gets the
    // address and the identifier separately.
    manager.storeLink = services.storeLink + services.appIdentifier;

    auto& version = scene.CreateObject("VersionChecker").AddComponent<VersionChecker>();
    version.pageAddress = services.storePageAddress;
    version.appIdentifier = services.appIdentifier;
    version.appVersion = services.appVersion;
    // Looks the manager up when the answer arrives instead of capturing it, so an answer that
    // comes after the title has closed does nothing.
    version.OnNeedToUpdate = [] {
        if (TitleSceneManager::Instance) TitleSceneManager::Instance->OnNeedToUpdate();
    };
    BuildBackKeyWatch(scene);
    // Its Update reads the saved stage number that the manager's Awake loads, and it skips its
    // first frame.
    scene.CreateObject("MainSceneWarmUp").AddComponent<MainSceneWarmUp>();
}

void TitleScene::Register(engine::Engine& engine, Services services) {
    // The lambda keeps its own copy of the services and uses it again each time the scene is
    // built. The audio system inside is only a pointer, so it must outlive the registration.
    engine.RegisterScene(NAME, [services](engine::Scene& scene) { Build(scene, services); });
}

}  // namespace game

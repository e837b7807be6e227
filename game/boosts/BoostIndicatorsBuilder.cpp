/*
 * Builds the boost row, its balloons and the managers behind them, and connects the three. Build
 * makes the four indicators first, collecting their buttons and rings by index, then the balloons,
 * then binds each button to its balloon and hands each ring to the manager that runs it. After
 * that the parts meet only through these links and the game's improvement total: a BoostIndicator
 * reads its flag there to dim the disc's pictures. The spawn badge already has a ring, so it only
 * gains a button and a balloon.
 */
#include "game/boosts/BoostIndicatorsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/theme/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtLibrary.h"
#include "game/boosts/AttackPowerMultipleManager.h"
#include "game/boosts/BalloonManager.h"
#include "game/boosts/BoostIndicator.h"
#include "game/boosts/GemGetter.h"
#include "game/boosts/GoldMultipleManager.h"
#include "game/boosts/MagneticCombiner.h"
#include "game/core/Game.h"
#include "game/field/SpawnBadgeBuilder.h"
#include "game/field/SpriteFactory.h"
#include "game/ui/LocaleWidgets.h"

namespace game {

namespace {

using engine::Theme;

constexpr int ART_SIZE = 144;  // drawn at twice the indicator's size
constexpr float BALLOON_WIDTH = 340;
constexpr float BALLOON_HEIGHT = 112;
constexpr float BALLOON_GAP = 8;
constexpr int BALLOON_TEXT_SIZE = 22;
// The spawn badge sits on the bottom bar: its balloon stands a little higher, clear of the bar.
constexpr float BADGE_BALLOON_RISE = 20;

// The colour counts only for a ring; the filled disc has fixed colours, so its caller passes an
// empty one.
engine::Sprite Disc(const char* key, bool ring, engine::Color32 colour) {
    return SpriteFactory::Get(
        key,
        [ring, colour] {
            engine::PixelCanvas canvas(ART_SIZE, ART_SIZE);
            // The radius comes to 70 around (72, 72), 2 pixels short of the canvas edge.
            const engine::Vector2 centre{ART_SIZE / 2.0f, ART_SIZE / 2.0f};
            if (ring) {
                canvas.StrokeCircle(centre, ART_SIZE / 2.0f - 2, 14, colour);
            } else {
                canvas.FillCircle(centre, ART_SIZE / 2.0f - 2, engine::Color32::Hex(0x221a40, 235));
                canvas.StrokeCircle(centre, ART_SIZE / 2.0f - 2, 4, engine::Color32::Hex(0xe9e3ff));
            }
            return canvas;
        },
        {0.5f, 0.5f}, engine::Sprite::DEFAULT_PIXELS_PER_UNIT, engine::TextureFilter::Linear);
}

// The pointer to member lets one builder serve four different flags. The key goes into both the
// object's name and the ring sprite's key, so it has to be unique in the row.
struct Indicator {
    Icon icon;
    const char* key;
    engine::Color32 ring;
    bool Improvement::*enabled;
};

// The indicator's disc with its button, and its ring (returned) whose fill shows the progress.
engine::Image& BuildIndicator(engine::GameObject& canvas, const Indicator& indicator, engine::Rect screen,
                              engine::Button*& pressed) {
    engine::Image& disc = Theme::Element(canvas, std::string("Indicator-") + indicator.key).AddComponent<engine::Image>();
    engine::RectTransform& rect = Theme::RectOf(disc.gameObject());
    // Anchor and pivot are both the top left corner. Screen y grows downward and the anchored y
    // upward, hence the minus sign below: a screen y of 100 becomes -100.
    rect.SetAnchors({0, 1}, {0, 1}, {0, 1});
    rect.sizeDelta = {screen.width, screen.height};
    rect.anchoredPosition = {screen.x, -screen.y};
    // All four indicators use the same disc under one key, while each ring below has a key of its
    // own because its colour differs.
    disc.sprite = Disc("ui/boost-disc", false, {});
    pressed = &disc.gameObject().AddComponent<engine::Button>();

    auto& icon = Theme::Element(disc.gameObject(), "Icon").AddComponent<engine::Image>();
    Theme::RectOf(icon.gameObject()).Stretch(14, 14, 14, 14);
    icon.sprite = ArtLibrary::IconSprite(indicator.icon);
    icon.preserveAspect = true;
    // The icon and the ring lie over the disc; neither may catch the press, which belongs to the
    // disc's button.
    icon.raycastTarget = false;

    auto& ring = Theme::Element(disc.gameObject(), "Progress").AddComponent<engine::Image>();
    Theme::RectOf(ring.gameObject()).Stretch();
    ring.sprite = Disc((std::string("ui/boost-ring-") + indicator.key).c_str(), true, indicator.ring);
    ring.type = engine::Image::Type::Filled;
    ring.fillMethod = engine::Image::FillMethod::Radial360;
    ring.fillOrigin = 0;
    ring.fillClockwise = true;
    ring.raycastTarget = false;

    // Copies the member pointer, since the Indicator it comes from is a local of Build and is gone
    // when the check runs. The game is looked up anew at each check, so it need not exist while
    // the row is built.
    auto& look = disc.gameObject().AddComponent<BoostIndicator>(
        [enabled = indicator.enabled] { return Game::Instance->TotalImprovement.get()->*enabled; });
    look.icon = &icon;
    look.ring = &ring;
    return ring;
}

// A balloon whose pivot sits at the corner nearest its indicator, so it grows out of it. Its content
// is flipped back by the opening scale's sign, so a mirrored balloon's words still read left to right.
engine::GameObject& BuildBalloon(engine::GameObject& canvas, const char* name, engine::Vector2 pivotOnScreen,
                                 engine::Vector2 pivot, float openScaleX, const char* ko, const char* en) {
    engine::GameObject& balloon = Theme::Element(canvas, name);
    engine::RectTransform& rect = Theme::RectOf(balloon);
    rect.SetAnchors({0, 1}, {0, 1}, pivot);
    rect.sizeDelta = {BALLOON_WIDTH, BALLOON_HEIGHT};
    rect.anchoredPosition = {pivotOnScreen.x, -pivotOnScreen.y};

    engine::GameObject& content = Theme::Element(balloon, "Content");
    engine::RectTransform& contentRect = Theme::RectOf(content);
    contentRect.Stretch();
    // The content must turn about the same point as the balloon. With the pivot at the right edge
    // the balloon spans -340 to 0; the flipped content alone would span 0 to 340, and the
    // balloon's own flip brings it back to -340 to 0.
    contentRect.pivot = pivot;
    // Has to equal the scale BalloonManager opens this balloon with: -1 times -1 gives 1, while a
    // mismatch would leave the words mirrored.
    content.transform().SetLocalScale({openScaleX, 1, 1});
    engine::Image& card = Theme::Panel(content, "Card");
    Theme::RectOf(card.gameObject()).Stretch();
    card.raycastTarget = false;
    engine::Label& text = LocaleWidgets::Text(card.gameObject(), "Text", ko, en, Theme::TextRole::Body);
    text.fontSize = BALLOON_TEXT_SIZE;
    text.bestFit = true;
    Theme::RectOf(text.gameObject()).Stretch(18, 10, 18, 10);
    return balloon;
}

}  // namespace

BalloonManager& BoostIndicatorsBuilder::Build(engine::GameObject& canvas, engine::Rect row, engine::Image& spawnRing,
                                              engine::Vector2 spawnBadge) {
    engine::Scene& scene = canvas.scene();
    engine::Scene::ConstructionScope scope(scene);
    // The order is the row from left to right, and the index is all that ties a look to its button
    // and ring. Reordering these means reordering the listeners and managers below too.
    const Indicator looks[] = {
        {Icon::GoldBoost, "gold", engine::Color32::Hex(0xffd34d), &Improvement::goldMultipleEnabled},
        {Icon::AttackBoost, "attack", engine::Color32::Hex(0xff6b5e), &Improvement::attackPowerMultipleEnabled},
        {Icon::Magnet, "magnet", engine::Color32::Hex(0xc58bff), &Improvement::magneticTimeEnabled},
        {Icon::GemTime, "gem", engine::Color32::Hex(0x6fe3ff), &Improvement::gemTimeEnabled},
    };
    const float size = row.height;
    // Spreads what the four squares leave over the three spaces: a row 348 wide and 72 high gives
    // (348 - 288) / 3 = 20, so they start at 0, 92, 184 and 276 and the last ends at 348.
    const float gap = (row.width - 4 * size) / 3;
    engine::Button* presses[4] = {};
    engine::Image* rings[4] = {};
    for (int i = 0; i < 4; ++i) {
        const engine::Rect screen{row.x + static_cast<float>(i) * (size + gap), row.y, size, size};
        rings[i] = &BuildIndicator(canvas, looks[i], screen, presses[i]);
    }

    // Gold and attack open toward the right from the row's left end; the magnet and the gems toward the
    // left from its right end; the spawn badge's balloon to its right. All stand just above the row.
    const float above = row.y - BALLOON_GAP;
    // The manager's Awake hides only the balloons already assigned, so all five fields must be set
    // before it runs. The listeners below keep a reference to this component, so it has to live as
    // long as the buttons do.
    auto& balloons = scene.CreateObject("BalloonManager").AddComponent<BalloonManager>();
    balloons.GoldMultipleBalloon =
        &BuildBalloon(canvas, "GoldMultipleBalloon", {row.x, above}, {0, 0}, 1,
                      "금화 부스트: 게이지가 찰 때까지 얻는 금화가 늘어납니다. 상점에서 삽니다.",
                      "Gold boost: more gold from every hit until the ring is full. Buy it in the shop.");
    balloons.AttackMultipleBalloon =
        &BuildBalloon(canvas, "AttackMultipleBalloon", {row.x, above}, {0, 0}, 1,
                      "공격력 부스트: 게이지가 찰 때까지 용사들이 더 세게 때립니다. 상점에서 삽니다.",
                      "Attack boost: heroes hit harder until the ring is full. Buy it in the shop.");
    // Pivot at the bottom right corner on the row's right end, so the open balloon reaches 340 to
    // the left. The -1 matches MagClick.
    balloons.MagBalloon =
        &BuildBalloon(canvas, "MagBalloon", {row.xMax(), above}, {1, 0}, -1,
                      "자동 합성: 게이지가 빌 때마다 같은 숫자의 용사 한 쌍이 저절로 합성됩니다.",
                      "Auto merge: each time the ring runs out, a pair of equal heroes merges by itself.");
    balloons.GemBalloon =
        &BuildBalloon(canvas, "GemBalloon", {row.xMax(), above}, {1, 0}, -1,
                      "자동 보석: 게이지가 빌 때마다 보석 3개를 받습니다.",
                      "Auto gems: each time the ring runs out, you get 3 gems.");
    // The badge's x is its centre, so half its size gives the right edge; the balloon starts 8
    // beyond that.
    const float badgeRight = spawnBadge.x + SpawnBadgeBuilder::SIZE / 2;
    // The pivot is the middle of the left edge, so the balloon grows to the right and is centred
    // on its y. It is still a mirrored one, as UnitGenClick opens it at -1.
    balloons.UnitGenBalloon =
        &BuildBalloon(canvas, "UnitGenBalloon", {badgeRight + BALLOON_GAP, spawnBadge.y - BADGE_BALLOON_RISE}, {0, 0.5f}, -1,
                      "용사 소환: 게이지가 빌 때마다 새 용사가 옵니다. 인구수가 가득 차면 기다립니다.",
                      "New hero: each time the ring runs out, a hero arrives. It waits while the field is full.");

    // Gold, attack, magnet, gems: the order of looks.
    presses[0]->onClick.AddListener([&balloons] { balloons.GoldMultipleClick(); });
    presses[1]->onClick.AddListener([&balloons] { balloons.AttackMultipleClick(); });
    presses[2]->onClick.AddListener([&balloons] { balloons.MagClick(); });
    presses[3]->onClick.AddListener([&balloons] { balloons.GemClick(); });
    // The badge's ring catches the press for its balloon.
    spawnRing.raycastTarget = true;
    spawnRing.gameObject().AddComponent<engine::Button>().onClick.AddListener([&balloons] { balloons.UnitGenClick(); });

    // Each manager gets the ring built from the look at the same index; a swapped pair would show
    // one boost's progress on another's disc.
    scene.CreateObject("GoldMultipleManager").AddComponent<GoldMultipleManager>().progressImage = rings[0];
    scene.CreateObject("AttackPowerMultipleManager").AddComponent<AttackPowerMultipleManager>().progressImage = rings[1];
    scene.CreateObject("MagneticCombiner").AddComponent<MagneticCombiner>().progressImage = rings[2];
    scene.CreateObject("GemGetter").AddComponent<GemGetter>().progressImage = rings[3];
    return balloons;
}

}  // namespace game

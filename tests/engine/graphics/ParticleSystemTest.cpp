/*
 * Plays particle effects in a headless engine and checks them both as data (positions, ages,
 * alpha) and as pixels of the drawn frame. A test configures an effect, usually through MakeBurst,
 * starts it, lets time pass, then looks at the particles or the screen. Time passes through Frame
 * or engine.Step, or through Simulate where one effect is advanced by itself. Pixel checks rely on
 * the default view, which puts the world origin at (360, 640) with 100 pixels to a unit.
 */
#include "engine/graphics/ParticleSystem.h"

#include <vector>

#include "engine/core/Prefab.h"
#include "tests/engine/graphics/HeadlessFrame.h"

namespace engine::testing {
namespace {

class ParticleSystemTest : public HeadlessFrame {
protected:
    // Fixes what would blur the expected numbers: one lifetime for the whole burst, no gravity, no
    // change or variation of size. With playOnAwake off the effect waits for Play(), so a test can
    // still change fields first.
    ParticleSystem& MakeBurst(Vector3 at, int count = 30) {
        GameObject& object = scene->CreateObject("Burst");
        object.transform().SetPosition(at);
        auto& burst = object.AddComponent<ParticleSystem>();
        burst.burstCount = count;
        burst.playOnAwake = false;
        burst.lifetime = {0.5f, 0.5f};
        burst.speed = {1, 2};
        burst.gravity = {0, 0};
        burst.startSize = 0.3f;
        burst.endSize = 0.3f;
        burst.sizeVariation = 0;
        return burst;
    }
};

TEST_F(ParticleSystemTest, BurstSpawnsFliesOutAndFadesAway) {
    ParticleSystem& burst = MakeBurst({0, 0, 0});
    EXPECT_FALSE(burst.IsAlive());
    burst.Play();
    EXPECT_EQ(burst.particles().size(), 30u);
    EXPECT_TRUE(burst.IsAlive());
    Frame();
    // The area reaches 60 pixels, or 0.6 units, to either side of the origin. After one frame
    // particles of at most 2 units/s have barely left it.
    EXPECT_GT(Painted({300, 580, 120, 120}), 100) << "drawn around the screen centre";
    const float startAlpha = burst.ColorOf(burst.particles()[0]).a;

    engine.Step(0.3f);
    for (const auto& particle : burst.particles()) {
        // Particles start at the origin without gravity, so distance is speed times time. The
        // earlier frame may or may not count towards their flight: the slowest cover 1 × 0.3 = 0.3
        // units, the fastest 2 × (0.3 + 1/60) ≈ 0.63, each with 0.02 to spare.
        const float distance = particle.position.Magnitude();
        EXPECT_GE(distance, 0.3f * 1 - 0.02f);
        EXPECT_LE(distance, (0.3f + 1.0f / 60) * 2 + 0.02f);
    }
    EXPECT_LT(burst.ColorOf(burst.particles()[0]).a, startAlpha) << "fades over its life";

    // Brings the total to 0.6 s, past the 0.5 s lifetime.
    engine.Step(0.3f);
    EXPECT_TRUE(burst.particles().empty());
    EXPECT_FALSE(burst.IsAlive());
    Frame();
    EXPECT_EQ(Painted({0, 0, 720, 1280}), 0);
}

TEST_F(ParticleSystemTest, GravityDirectionAndSpreadShapeTheFlight) {
    ParticleSystem& fountain = MakeBurst({0, 0, 0});
    fountain.direction = 90;
    fountain.spread = 0;
    fountain.speed = {5, 5};
    fountain.gravity = {0, -10};
    fountain.lifetime = {2, 2};
    fountain.Play();
    // Height is 5 × 0.25 − 5 × 0.25² ≈ 0.94 units by now, well over the 0.5 asked for. The 2 s
    // lifetime keeps the particles there for both loops.
    fountain.Simulate(0.25f);
    for (const auto& p : fountain.particles()) {
        EXPECT_NEAR(p.position.x, 0, 1e-4);
        EXPECT_GT(p.position.y, 0.5f) << "thrown straight up";
    }
    fountain.Simulate(1);  // 1.25 s: falling back below the start
    for (const auto& p : fountain.particles()) EXPECT_LT(p.velocity.y, 0);
}

TEST_F(ParticleSystemTest, StepsPerSecondMovesParticlesOnlyOnThoseFramesAndKeepsTheirTime) {
    ParticleSystem& burst = MakeBurst({0, 0, 0}, 5);
    burst.lifetime = {5, 5};
    // One step lasts 1/30 s, which is two 60 Hz frames, so ages change on the second frame of each
    // pair.
    burst.stepsPerSecond = 30;
    burst.Play();
    std::vector<bool> moved;
    for (int frame = 0; frame < 6; ++frame) {
        const float before = burst.particles()[0].age;
        Frame();  // a 60 Hz frame
        moved.push_back(burst.particles()[0].age != before);
    }
    EXPECT_EQ(moved, (std::vector<bool>{false, true, false, true, false, true}));
    engine.Step(1);
    // The six frames took 0.1 s. The age may lag the clock by up to one unfinished step, hence the
    // tolerance of 1/30.
    EXPECT_NEAR(burst.particles()[0].age, 0.1f + 1, 1.0f / 30) << "steps add up to the time that passed";
}

TEST_F(ParticleSystemTest, SelfRemovingCopyDisappearsWhenDone) {
    const Prefab celebration("Celebration", [](GameObject& root) {
        auto& effect = root.AddComponent<ParticleSystem>();
        // Even the longest life, 0.4 s, ends within the 0.5 s step below.
        effect.lifetime = {0.2f, 0.4f};
        effect.stopAction = ParticleSystem::StopAction::Destroy;
    });
    GameObject& copy = celebration.Instantiate(*scene);
    copy.transform().SetLocalScale({4, 4, 4});
    auto* effect = copy.GetComponent<ParticleSystem>();
    ASSERT_NE(effect, nullptr);
    Frame();
    EXPECT_TRUE(effect->IsAlive()) << "plays on awake";
    EXPECT_GT(Painted({0, 0, 720, 1280}), 0);
    engine.Step(0.5f);
    // Looks the copy up by name, since `effect` points into an object that should be gone by now.
    EXPECT_EQ(scene->Find("Celebration"), nullptr);
    Frame();
    EXPECT_EQ(Painted({0, 0, 720, 1280}), 0);
}

TEST_F(ParticleSystemTest, StreamEmitsForItsDurationThenStops) {
    ParticleSystem& stream = MakeBurst({0, 0, 0}, 0);
    stream.emissionRate = 60;
    stream.duration = 0.5f;
    stream.lifetime = {5, 5};
    stream.Play();
    engine.Step(1);
    // 60 a second for 0.5 s makes 30, and the 5 s lifetime keeps them all present. The margin of 2
    // covers rounding to whole frames at either end.
    EXPECT_NEAR(double(stream.particles().size()), 30, 2);
    EXPECT_FALSE(stream.IsEmitting());
    // Alive and emitting are separate: particles still in flight keep the effect alive after its
    // emission has ended.
    EXPECT_TRUE(stream.IsAlive());
    stream.Stop(true);
    EXPECT_FALSE(stream.IsAlive());
}

TEST_F(ParticleSystemTest, WorldParticlesSortWithSpritesAndMayDrawOverTheInterface) {
    Canvas& canvas = MakeCanvas();
    MakeImage(canvas.transform(), {0, 0, 720, 1280}, Color(0, 0, 1));
    ParticleSystem& burst = MakeBurst({0, 0, 0});
    burst.startColor = Color(1, 0, 0);
    // Equal start and end colours keep the hue red while the particles age, so red pixels can only
    // be theirs.
    burst.endColor = Color(1, 0, 0);
    burst.Play();
    Frame();
    EXPECT_EQ(CountColour({300, 580, 120, 120}, Color32(255, 0, 0)), 0) << "under the panel";
    burst.drawOverInterface = true;
    Frame();
    EXPECT_GT(CountColour({300, 580, 120, 120}, Color32(255, 0, 0)), 20);
}

TEST_F(ParticleSystemTest, ParticlesInsideACanvasDrawAtTheirElement) {
    Canvas& canvas = MakeCanvas();
    GameObject& panel = MakeElement(canvas.transform(), {100, 100, 200, 200});
    // Moving the pivot from the corner to the middle of a 200-unit square would shift the panel by
    // half its size, so the next line adds 100 both ways to hold it still.
    panel.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    panel.GetComponent<RectTransform>()->anchoredPosition += {100, 100};  // the same place, pivot centred
    auto& sparkle = panel.AddComponent<ParticleSystem>();
    sparkle.playOnAwake = false;
    // Without speed or gravity the particles stay on the panel's centre, at screen (200, 200). The
    // panel has no image, so whatever is painted comes from them.
    sparkle.speed = {0, 0};
    sparkle.gravity = {0, 0};
    sparkle.Play();
    Frame();
    EXPECT_GT(Painted({180, 180, 40, 40}), 100) << "at the panel's centre, 0.25 units = 25 canvas units across";
    EXPECT_EQ(Painted({0, 0, 720, 150}), 0);
}

}  // namespace
}  // namespace engine::testing

/*
 * Checks how pools of heroes and hit effects hand out instances and take them back. Most tests
 * build the main scene through MainSceneHarness, which has to exist before the static Instance
 * pointers of the two managers are used. The last test builds a bare engine and sets up a pool by
 * hand. IdleCount is the common measure: Get lowers it while idle instances remain, and Return
 * raises it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/store/StoreSystem.h"
#include "game/field/ComponentPoolManager.h"
#include "game/field/ObjectPoolManager.h"
#include "game/field/UnitPool.h"
#include "game/field/UnitPrefab.h"
#include "game/support/MainSceneHarness.h"

namespace game {
namespace {

TEST(PoolTest, SceneFillsEveryPoolBeforePlay) {
    MainSceneHarness field;
    const ComponentPoolManager& pools = *ComponentPoolManager::Instance;
    EXPECT_EQ(pools.UnitPool.IdleCount(), 500);
    EXPECT_EQ(pools.OutlineNumberPool.IdleCount(), 250);
    EXPECT_EQ(pools.OutlineTextPool.IdleCount(), 250);
    const ObjectPoolManager& effects = *ObjectPoolManager::Instance;
    // Stops the test here when the list is empty, since the loop below would then pass without
    // checking a single pool.
    ASSERT_FALSE(effects.HitParticlePools.empty());
    EXPECT_EQ(effects.HitParticlePools.size(), effects.HitParticleTemplates.size());
    for (const auto& pool : effects.HitParticlePools) EXPECT_EQ(pool->IdleCount(), 80);
}

// One Get more than the 500 prefilled instances forces the pool to make one, and after the returns
// it stays at 501.
TEST(PoolTest, EmptyPoolMakesANewInstanceThatJoinsOnReturn) {
    MainSceneHarness field;
    ComponentPool<Unit>& pool = ComponentPoolManager::Instance->UnitPool;
    std::vector<Unit*> taken;
    for (int i = 0; i < 501; ++i) taken.push_back(&pool.Get({0, 0, 0}, nullptr));
    EXPECT_EQ(pool.IdleCount(), 0);
    // A set drops duplicates, so 501 entries mean that no hero was handed out twice while in use.
    EXPECT_EQ(std::set<Unit*>(taken.begin(), taken.end()).size(), 501u);
    for (Unit* unit : taken) pool.Return(*unit);
    EXPECT_EQ(pool.IdleCount(), 501);
    EXPECT_FALSE(taken.back()->gameObject().activeSelf());
}

TEST(PoolTest, LongestIdleInstanceComesFirstReset) {
    MainSceneHarness field;
    ComponentPool<Unit>& pool = ComponentPoolManager::Instance->UnitPool;
    // Drains the prefilled heroes, so that first and second are the only idle ones once they are
    // returned.
    for (int i = 0; i < 500; ++i) pool.Get({0, 0, 0}, nullptr);
    Unit& first = pool.Get({0, 0, 0}, nullptr);
    Unit& second = pool.Get({0, 0, 0}, nullptr);
    // Leaves a scale and a turn behind that Get has to undo.
    first.transform().SetLocalScale({3, 2, 1});
    first.transform().SetLocalRotationZ(45);
    pool.Return(first);
    pool.Return(second);

    // The parent is moved and turned on purpose: the position given to Get is a world position, so
    // the hero must stand at (2, -1) with world rotation 0 despite the parent's 30 degrees.
    engine::Transform& parent = field.scene().CreateObject("Parent").transform();
    parent.SetPosition({1, 1, 0});
    parent.SetLocalRotationZ(30);
    Unit& again = pool.Get({2, -1, 0}, &parent);
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.gameObject().activeSelf());
    EXPECT_EQ(again.transform().parent(), &parent);
    EXPECT_NEAR(again.transform().position().x, 2, 1e-5);
    EXPECT_NEAR(again.transform().position().y, -1, 1e-5);
    EXPECT_NEAR(again.transform().rotationZ(), 0, 1e-5);
    EXPECT_EQ(again.transform().localScale(), engine::Vector3::One());
    EXPECT_EQ(&pool.Get({0, 0, 0}, nullptr), &second);
}

TEST(PoolTest, InstanceReturnedTwiceIsQueuedOnce) {
    MainSceneHarness field;
    ComponentPool<Unit>& units = ComponentPoolManager::Instance->UnitPool;
    Unit& unit = units.Get({0, 0, 0}, nullptr);
    units.Return(unit);
    units.Return(unit);
    EXPECT_EQ(units.IdleCount(), 500);
    std::set<Unit*> handedOut;
    // Had the second Return queued the hero again, 501 calls would yield only 500 different
    // heroes.
    for (int i = 0; i < 501; ++i) handedOut.insert(&units.Get({0, 0, 0}, nullptr));
    EXPECT_EQ(handedOut.size(), 501u);

    ObjectPool& effects = *ObjectPoolManager::Instance->HitParticlePools[0];
    engine::GameObject& effect = effects.Get({0, 0, 0}, nullptr);
    effects.Return(effect);
    effects.Return(effect);
    EXPECT_EQ(effects.IdleCount(), 80);
}

TEST(PoolTest, DelayedReturnKeepsTheEffectVisibleForItsDelay) {
    MainSceneHarness field;
    ObjectPool& pool = *ObjectPoolManager::Instance->HitParticlePools[0];
    engine::GameObject& effect = pool.Get({0, 3, 0}, nullptr);
    // The effect stays out of the pool for the whole delay: 1.9 s is too early, 1.9 + 0.15 = 2.05
    // s is past it.
    pool.Return(effect, 2.0f);
    field.Step(1.9f);
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_FALSE(pool.Holds(effect));
    field.Step(0.15f);
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_TRUE(pool.Holds(effect));
}

TEST(PoolTest, ManagersWithoutTemplatesHaveNoPools) {
    engine::Engine engine;
    engine::Scene& scene = engine.scene();
    auto& effects = scene.CreateObject("ObjectPoolManager").AddComponent<ObjectPoolManager>();
    EXPECT_TRUE(effects.HitParticlePools.empty());

    engine::GameObject& holder = scene.CreateObject("UnitPool");
    {
        // Template and PoolCount are set while the scope is open; the pool is read only after it
        // closes, when it holds the 7 asked for.
        engine::Scene::ConstructionScope scope(scene);
        auto& pool = holder.AddComponent<UnitPool>();
        pool.Template = UnitPrefab::Make();
        pool.PoolCount = 7;
    }
    UnitPool& pool = *holder.GetComponent<UnitPool>();
    EXPECT_EQ(pool.IdleCount(), 7);
    Unit& unit = pool.Get({0, 0, 0}, nullptr);
    pool.Return(unit);
    pool.Return(unit);
    EXPECT_EQ(pool.IdleCount(), 7);
}

}  // namespace
}  // namespace game

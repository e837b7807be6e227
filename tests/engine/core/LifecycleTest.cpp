/*
 * Runs an Engine through scene loads, frames, steps and pauses and checks which component
 * callbacks arrive and in what order. Recorder and Revealer append tagged entries to one shared
 * list, which the fixture empties before each test. Several tests empty it again once their setup
 * is done, so that the comparison covers only the action under test. Other checks read counters in
 * the components or look objects up in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    int fixedSteps = 0;
    int value = 0;  // set by builders; Awake records what it saw

protected:
    // A value of zero leaves the entry bare, so "a.Awake7" shows that the builder had set value
    // before Awake ran.
    void Awake() override { calls.push_back(tag_ + ".Awake" + (value ? std::to_string(value) : "")); }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { calls.push_back(tag_ + ".Start"); }
    // Only counted, not listed: fixed steps run at 50 a second against 60 frames, so a frame need
    // not bring exactly one, and entries would make the expected lists depend on that.
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { calls.push_back(tag_ + (paused ? ".Pause" : ".Resume")); }

private:
    std::string tag_;
};

class LifecycleTest : public testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Engine engine;
};

TEST_F(LifecycleTest, SceneBuildAwakesEverythingBeforeAnyStart) {
    engine.RegisterScene("Main", [](Scene& scene) {
        // value is set after AddComponent has returned, so the expected "a.Awake7" holds only if
        // Awake waits for the builder to finish.
        scene.CreateObject("a").AddComponent<Recorder>("a").value = 7;
        scene.CreateObject("b").AddComponent<Recorder>("b");
    });
    engine.LoadScene("Main");
    engine.RunFrames(1);
    // Awake and OnEnable come as a pair for each object, while Start, Update and LateUpdate each
    // go through both objects before the next pass begins.
    const std::vector<std::string> expected{"a.Awake7", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                            "b.Start",  "a.Update",   "b.Update", "a.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    auto& object = engine.scene().CreateObject("hidden");
    // Switched off before it gets the component, so Awake has to wait for the first activation. No
    // frame runs in this test, hence no Start in the list.
    object.SetActive(false);
    object.AddComponent<Recorder>("h");
    EXPECT_TRUE(calls.empty());
    object.SetActive(true);
    object.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"h.Awake", "h.OnEnable", "h.OnDisable"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndDisabledComponentsSkipFrames) {
    auto& parent = engine.scene().CreateObject("parent");
    auto& child = engine.scene().CreateObject("child", &parent.transform());
    auto& recorder = child.AddComponent<Recorder>("c");
    engine.RunFrames(1);
    calls.clear();
    parent.SetActive(false);
    engine.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
    calls.clear();
    // Activation through the parent brings OnEnable without a second Awake. Disabling the recorder
    // then brings OnDisable, and the frame after it adds nothing.
    parent.SetActive(true);
    recorder.SetEnabled(false);
    engine.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnEnable", "c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto& object = engine.scene().CreateObject("doomed");
    object.AddComponent<Recorder>("d");
    engine.RunFrames(1);
    calls.clear();
    object.Destroy();
    EXPECT_EQ(engine.scene().Find("doomed"), nullptr);  // hidden from look-ups at once
    EXPECT_TRUE(calls.empty());
    // The doomed object still gets this frame's Update and LateUpdate; OnDisable and OnDestroy
    // follow, in that order, and it leaves the roots.
    engine.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
    EXPECT_TRUE(engine.scene().RootObjects().empty());
}

TEST_F(LifecycleTest, PrefabBuilderFinishesBeforeAwake) {
    Prefab prefab("card", [](GameObject& root) {
        // As in a scene build, value is set late: Awake must be held back for the root and also
        // for the label, which the builder creates through the scene.
        root.AddComponent<Recorder>("root").value = 3;
        engine::Scene& scene = root.scene();
        scene.CreateObject("label", &root.transform()).AddComponent<Recorder>("label").value = 4;
    });
    GameObject& card = prefab.Instantiate(engine.scene(), Vector3{1, 2}, nullptr);
    EXPECT_EQ(card.transform().position(), (Vector3{1, 2}));
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Awake3", "root.OnEnable", "label.Awake4", "label.OnEnable"}));
    EXPECT_NE(card.Find("label"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadEndsTheOldSceneButKeepsPersistentObjects) {
    engine.RegisterScene("First", [](Scene& scene) {
        scene.CreateObject("temporary").AddComponent<Recorder>("t");
        auto& keeper = scene.CreateObject("keeper");
        keeper.AddComponent<Recorder>("k");
        keeper.DontDestroyOnLoad();
    });
    engine.RegisterScene("Second", [](Scene& scene) { scene.CreateObject("fresh"); });
    engine.LoadScene("First");
    engine.RunFrames(1);
    calls.clear();
    engine.Frame(Engine::FRAME_TIME);
    engine.LoadScene("Second");  // outside a frame: at once
    EXPECT_EQ(engine.activeSceneName(), "Second");
    EXPECT_NE(engine.scene().Find("keeper"), nullptr);
    EXPECT_NE(engine.scene().Find("fresh"), nullptr);
    EXPECT_EQ(engine.scene().Find("temporary"), nullptr);
    // The frame run since the list was emptied has left update entries in it, so it is searched
    // for OnDestroy instead of being compared as a whole.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "t.OnDestroy"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "k.OnDestroy"), calls.end());
}

TEST_F(LifecycleTest, ApplicationPauseReachesActiveComponents) {
    engine.scene().CreateObject("p").AddComponent<Recorder>("p");
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Pause", "p.Resume"}));
}

class ThreeSecondTimer : public Component {
public:
    int steps = 0;
    int firedOnStep = 0;

protected:
    void FixedUpdate() override {
        ++steps;
        timer_ += Time::FixedDeltaTime();
        // The check on firedOnStep keeps the first step that reached three seconds; later steps
        // are past the limit too and would overwrite it.
        if (timer_ >= 3.0f && firedOnStep == 0) firedOnStep = steps;
    }

private:
    float timer_ = 0;
};

TEST_F(LifecycleTest, FloatTimerOfFixedStepsFiresOnThe151stStep) {
    auto& timer = engine.scene().CreateObject("timer").AddComponent<ThreeSecondTimer>();
    // 3.1 seconds at 50 steps a second make 155 steps. In exact arithmetic 150 steps of 0.02 reach
    // 3.0, but the float sum is still just short of it there, so the timer fires one step later.
    engine.Step(3.1f);
    EXPECT_EQ(timer.firedOnStep, 151);
    EXPECT_EQ(timer.steps, 155);  // 50 steps a second at 60 frames a second
}

}  // namespace

namespace {

// Implements one per-frame callback only.
class LateOnly : public Component {
public:
    int lateUpdates = 0;

protected:
    void LateUpdate() override { ++lateUpdates; }
};

}  // namespace

TEST_F(LifecycleTest, PassesSkipWhatAClassLacksButKeepWhatItImplements) {
    auto& object = engine.scene().CreateObject("mixed");
    auto& late = object.AddComponent<LateOnly>();
    auto& recorder = object.AddComponent<Recorder>("r");
    engine.RunFrames(2);
    EXPECT_EQ(late.lateUpdates, 2) << "lacking Update and FixedUpdate costs it no LateUpdate";

    object.SetActive(false);
    engine.RunFrames(3);
    object.SetActive(true);
    // Emptied after the reactivation, so its OnDisable and OnEnable entries don't count; the frame
    // must then bring no second Start.
    calls.clear();
    const int fixedBefore = recorder.fixedSteps;
    engine.RunFrames(1);
    // Two frames before the pause and one after it make 3; the three inactive frames add none.
    EXPECT_EQ(late.lateUpdates, 3) << "an object that was inactive for a while is back in its passes";
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Update", "r.LateUpdate"}));
    EXPECT_GT(recorder.fixedSteps, fixedBefore);
}

namespace {

// Shows another object from its Update, once.
class Revealer : public Component {
public:
    explicit Revealer(std::string tag) : tag_(std::move(tag)) {}
    GameObject* reveal = nullptr;

protected:
    void Update() override {
        calls.push_back(tag_ + ".Update");
        // reveal is emptied before SetActive runs, so later updates find null and show nothing
        // again.
        if (reveal) std::exchange(reveal, nullptr)->SetActive(true);
    }

private:
    std::string tag_;
};

}  // namespace

TEST_F(LifecycleTest, ObjectShownDuringAPassJoinsItInRegistrationOrder) {
    auto& first = engine.scene().CreateObject("first").AddComponent<Revealer>("first");
    auto& middle = engine.scene().CreateObject("middle").AddComponent<Revealer>("middle");
    auto& last = engine.scene().CreateObject("last").AddComponent<Revealer>("last");
    engine.RunFrames(1);  // all started
    first.gameObject().SetActive(false);
    last.gameObject().SetActive(false);
    engine.RunFrames(1);  // both left the passes
    // first was registered before middle, so the running pass is already beyond its place when
    // middle shows it.
    middle.reveal = &first.gameObject();
    calls.clear();
    engine.RunFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"middle.Update"}) << "one shown before the caller waits a frame";
    // last comes after middle, so the running pass still reaches it. first, shown a frame earlier,
    // now has its turn ahead of middle.
    middle.reveal = &last.gameObject();
    calls.clear();
    engine.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first.Update", "middle.Update", "last.Update"}))
        << "one shown after the caller is called in the same pass, and nobody twice";
}

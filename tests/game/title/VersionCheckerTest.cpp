// Reading the store version: the expression's rule, and the whole check against a page served on the
// loopback interface (a newer, older and equal version, no match, no page, a page of several MB).
#include "game/title/VersionChecker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/LoopbackHttpServer.h"

namespace game {
namespace {

// Puts the content in the one form the search accepts: a closed span of this class.
std::string Span(const std::string& content) { return "<span class=\"htlgb\">" + content + "</span>"; }

// The app's own version sets how many numbers are looked for: "1.2.3" asks for three, "1.2" for
// two and "6" for one.
TEST(VersionCheckerTest, StoreVersionIsTheFirstSpanHoldingAsManyNumbers) {
    using V = VersionChecker;
    EXPECT_EQ(V::FindStoreVersion("<div>" + Span("1.2.4") + "</div>", "1.2.3"), "1.2.4");
    // The first span holds no version and is passed over, so other spans of the same class may
    // come before the right one.
    EXPECT_EQ(V::FindStoreVersion(Span("Varies with device") + Span("10.20.30"), "1.2.3"), "10.20.30");
    // The first fitting span wins; the later "1.2.4" is not considered, although it is closer to
    // the app's version.
    EXPECT_EQ(V::FindStoreVersion(Span("2.0.1") + Span("1.2.4"), "1.2.3"), "2.0.1");
    // Only the whole content of the span, with the app's own number of dots.
    EXPECT_EQ(V::FindStoreVersion(Span("1.2.4 beta") + Span("1.2.3.4") + Span("1.2"), "1.2.3"), std::nullopt);
    // A longer version is not cut down to fit: "1.2.3" does not count as "1.2".
    EXPECT_EQ(V::FindStoreVersion(Span("1.2.3"), "1.2"), std::nullopt);
    EXPECT_EQ(V::FindStoreVersion(Span("1.3"), "1.2"), "1.3");
    EXPECT_EQ(V::FindStoreVersion(Span("7"), "6"), "7");
    // The first span has another class and the second is never closed, so neither counts.
    EXPECT_EQ(V::FindStoreVersion("<span class=\"other\">1.2.4</span><span class=\"htlgb\">1.2.4", "1.2.3"),
              std::nullopt);
    EXPECT_EQ(V::FindStoreVersion("", "1.2.3"), std::nullopt);
}

// A headless engine with one version checker reading the given address; runs until the check ends.
struct CheckRun {
    // Stays false both when the versions are equal and when the check found nothing or did not
    // end.
    bool needsUpdate = false;
    // Tells a check that ended from one that ran out of time; without it a false needsUpdate
    // proves nothing.
    bool finished = false;
};

CheckRun RunCheck(const std::string& address, const std::string& appVersion) {
    engine::Log::SetQuiet(true);
    engine::Engine engine;
    CheckRun run;
    {
        engine::Scene::ConstructionScope scope(engine.scene());
        auto& checker = engine.scene().CreateObject("VersionChecker").AddComponent<VersionChecker>();
        // The address, identifier, version and callback are in place before the first frame runs,
        // so the check starts with complete settings.
        checker.pageAddress = address;
        checker.appIdentifier = "com.herofold.game";
        checker.appVersion = appVersion;
        checker.OnNeedToUpdate = [&run] { run.needsUpdate = true; };
    }
    auto* checker = engine.scene().FindObjectOfType<VersionChecker>();
    // Real time limits the wait, so a check that hangs fails the test after 20 seconds instead of
    // blocking it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // One frame has to run before IsChecking is asked, or the loop could end before the check has
    // begun.
    engine.RunFrames(1);
    while (checker->IsChecking() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine.RunFrames(1);
    }
    run.finished = !checker->IsChecking();
    return run;
}

class VersionCheckerPageTest : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running without a listening server.
    void SetUp() override { ASSERT_NE(server.Port(), 0); }

    // The listing of the app: the check asks for the page address followed by the identifier.
    std::string Serve(const std::string& body) {
        // Tests call this repeatedly with the same path and rely on the newest page being the one
        // served.
        server.Route("/store?id=com.herofold.game", test::LoopbackHttpServer::Reply::Page(200, body));
        return server.Url("/store?id=");
    }

    // The framework makes a new fixture for each test, so no page is left over from the test
    // before.
    test::LoopbackHttpServer server;
};

TEST_F(VersionCheckerPageTest, AnotherVersionOnTheStoreAsksForTheUpdate) {
    const std::string page = "<html><body><div>Updated</div>" + Span("December 23, 2026") + "<div>Current Version</div>";
    struct Case {
        const char* store;
        bool needsUpdate;
    };
    // The check looks for a difference, not for a higher number: the older 1.2.2 asks for the
    // update as well, and only the equal 1.2.3 does not.
    for (const Case c : {Case{"1.2.4", true}, Case{"1.2.2", true}, Case{"1.2.3", false}}) {
        const CheckRun run = RunCheck(Serve(page + Span(c.store) + "</body></html>"), "1.2.3");
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.needsUpdate, c.needsUpdate) << "store " << c.store;
    }
}

TEST_F(VersionCheckerPageTest, PagesWithoutAMatchingVersionCountAsUpToDate) {
    // A one-dot app version reads only two-number versions.
    CheckRun run = RunCheck(Serve(Span("1.2.3")), "1.2");
    // Needed before the next check, because needsUpdate would also be false if the time had run
    // out.
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.needsUpdate);
    run = RunCheck(Serve("<html>no version here</html>"), "1.2.3");
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.needsUpdate);
    run = RunCheck(server.Url("/missing?id="), "1.2.3");  // 404
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.needsUpdate);
}

TEST_F(VersionCheckerPageTest, UnreachablePageCountsAsUpToDate) {
    for (const std::string& address : {std::string("http://127.0.0.1:9/store?id="), std::string("not an address "),
                                      std::string()}) {
        const CheckRun run = RunCheck(address, "1.2.3");
        // Here the point is that the check ends at all: a request that cannot be made or is
        // refused must not leave it waiting.
        ASSERT_TRUE(run.finished) << address;
        EXPECT_FALSE(run.needsUpdate) << address;
    }
}

TEST_F(VersionCheckerPageTest, LargePageIsSearchedAndAnOversizedOneIgnored) {
    // The version stands behind 5 * 1024 * 1024 = 5242880 bytes of filler, so it is found only if
    // the page is read that far.
    const std::string filler(5 * 1024 * 1024, 'x');
    CheckRun run = RunCheck(Serve("<html>" + filler + Span("1.2.4") + "</html>"), "1.2.3");
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.needsUpdate) << "a 5 MB page is read to its end";

    // This time the version comes first, well inside the limit. That no update is asked for shows
    // that an oversized page is dropped whole, not searched up to the limit.
    const std::string oversized(VersionChecker::MAX_PAGE_BYTES + 1024, 'x');
    run = RunCheck(Serve(Span("1.2.4") + oversized), "1.2.3");
    ASSERT_TRUE(run.finished);
    EXPECT_FALSE(run.needsUpdate) << "a page beyond the limit is not a store page";
}

}  // namespace
}  // namespace game

/*
 * Checks the order in which draw calls are grouped to save changes of texture, blend and clip.
 * Each test describes its calls as plain data, passes them through a new batcher and reads back a
 * list of indices into the recorded calls. Hand-made cases fix exact orders, and random frames
 * check the rule behind them: a call may move back to join its like, but not past one it shares a
 * pixel with.
 */
#include "engine/render/CallBatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr SDL_Rect WINDOW{0, 0, 450, 800};
const int A = 1, B = 2;  // two textures, by address

CallBatcher::Call call(const int* texture, SDL_Rect reach, bool blend = true, SDL_Rect clip = WINDOW) {
    CallBatcher::Call c;
    c.texture = texture;
    c.blend = blend;
    c.clip = clip;
    c.reach = reach;
    return c;
}

// The result maps place to call: order[p] is the index of the recorded call drawn at place p, so
// {0, 2, 1} draws the third call second.
std::vector<uint32_t> grouped(const std::vector<CallBatcher::Call>& calls) {
    CallBatcher batcher;
    std::vector<uint32_t> order;
    batcher.Group(calls, order);
    return order;
}

TEST(CallBatcherTest, GroupsASetUpOnlyPastCallsItSharesNoPixelWith) {
    const SDL_Rect left{0, 0, 10, 10}, right{100, 0, 10, 10}, farRight{200, 0, 10, 10};
    struct Case {
        const char* what;
        std::vector<CallBatcher::Call> calls;
        std::vector<uint32_t> order;
    };
    // The rectangles leave out their far edge: the B covers x 100 to 109 and y 0 to 9, so an A
    // starting at (109, 9) shares just that one pixel and must stay after it.
    const std::vector<Case> cases{
        {"apart: the second A joins the first", {call(&A, left), call(&B, right), call(&A, farRight)}, {0, 2, 1}},
        {"over the B: stays after it", {call(&A, left), call(&B, right), call(&A, right)}, {0, 1, 2}},
        {"touching the B by a pixel: stays", {call(&A, left), call(&B, right), call(&A, {109, 9, 5, 5})}, {0, 1, 2}},
        {"another blend is another set-up", {call(&A, left), call(&B, right), call(&A, farRight, false)}, {0, 1, 2}},
        {"another clip is another set-up",
         {call(&A, left), call(&B, right), call(&A, farRight, true, {0, 0, 300, 300})},
         {0, 1, 2}},
        {"plain colour joins plain colour",
         {call(nullptr, left), call(&A, right), call(nullptr, farRight), call(&A, {300, 0, 5, 5})},
         {0, 2, 1, 3}},
        {"moves back past several", {call(&A, left), call(&B, right), call(nullptr, {150, 0, 9, 9}), call(&A, farRight)},
         {0, 3, 1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(grouped(c.calls), c.order) << c.what;
}

TEST(CallBatcherTest, NothingMovesBeforeAClear) {
    // The clear reaches the whole window, so the later fill overlaps it and cannot go back to join
    // the first one, though texture, blend and clip are equal.
    CallBatcher::Call clear = call(nullptr, WINDOW, false);
    clear.alone = true;
    CallBatcher::Call fill = call(nullptr, {0, 0, 10, 10}, false);
    EXPECT_EQ(grouped({call(nullptr, {5, 5, 5, 5}, false), clear, fill}), (std::vector<uint32_t>{0, 1, 2}))
        << "a clear joins no fill of its colour and set-up";
}

TEST(CallBatcherTest, KeepsTheOrderOfEveryTwoCallsThatShareAPixel) {
    // Random frames of sprites in three textures, two blends and two clips: whatever is grouped,
    // two calls that may touch the same pixel are drawn in their recorded order, every call once.
    std::mt19937 random(11);
    const int textures[3] = {};
    const SDL_Rect clips[2] = {WINDOW, {0, 100, 450, 300}};
    size_t setUpsBefore = 0, setUpsAfter = 0;
    for (int frame = 0; frame < 200; ++frame) {
        std::vector<CallBatcher::Call> calls;
        const int count = 1 + int(random() % 300);
        for (int i = 0; i < count; ++i) {
            const SDL_Rect reach{int(random() % 440), int(random() % 790), 1 + int(random() % 60), 1 + int(random() % 60)};
            calls.push_back(call(&textures[random() % 3], reach, random() % 4 != 0, clips[random() % 8 == 0]));
        }
        const std::vector<uint32_t> order = grouped(calls);
        ASSERT_EQ(order.size(), calls.size());
        // calls.size() is no valid place, so it marks a call not yet seen. With as many entries in
        // the order as calls and no mark left, each call appears exactly once.
        std::vector<size_t> position(calls.size(), calls.size());
        for (size_t p = 0; p < order.size(); ++p) position[order[p]] = p;
        ASSERT_EQ(std::count(position.begin(), position.end(), calls.size()), 0) << "each call once";
        for (size_t i = 0; i < calls.size(); ++i) {
            for (size_t j = i + 1; j < calls.size(); ++j) {
                if (!SDL_HasIntersection(&calls[i].reach, &calls[j].reach)) continue;
                ASSERT_LT(position[i], position[j]) << "frame " << frame << ": calls " << i << " and " << j;
            }
        }
        // Counts the places where texture, blend or clip differ from the call before, the first
        // place included. The argument turns a place into a call index, so the same count serves
        // the recorded and the grouped order.
        auto setUps = [&](auto at) {
            size_t n = 0;
            for (size_t p = 0; p < calls.size(); ++p) {
                const CallBatcher::Call& c = calls[at(p)];
                const CallBatcher::Call* before = p ? &calls[at(p - 1)] : nullptr;
                n += !before || before->texture != c.texture || before->blend != c.blend ||
                     !SDL_RectEquals(&before->clip, &c.clip);
            }
            return n;
        };
        setUpsBefore += setUps([](size_t p) { return p; });
        setUpsAfter += setUps([&](size_t p) { return order[p]; });
    }
    // The sums run over all 200 frames, so a single frame that groups badly does not fail the
    // test.
    EXPECT_LT(setUpsAfter * 2, setUpsBefore) << "scattered sprites group well";
}

}  // namespace
}  // namespace engine

#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr SDL_Rect WINDOW{0, 0, 450, 800};

DrawCommand fill(float x, float y, float w, float h, Color32 colour = Color32(255, 0, 0)) {
    DrawCommand command;
    command.colour = colour;
    command.destination = {x, y, w, h};
    command.clip = WINDOW;
    return command;
}

bool covers(const std::vector<SDL_Rect>& rects, int x, int y) {
    const SDL_Point point{x, y};
    for (const SDL_Rect& rect : rects) {
        if (SDL_PointInRect(&point, &rect)) return true;
    }
    return false;
}

TEST(DrawListTest, FindsOnlyWhatChanged) {
    DrawList shown, next;
    shown.Add(fill(0, 0, 450, 800, Color32(0, 0, 255)));
    shown.Add(fill(10, 10, 20, 20));
    shown.Add(fill(300, 600, 20, 20));
    next.Add(fill(0, 0, 450, 800, Color32(0, 0, 255)));
    next.Add(fill(10, 10, 20, 20));
    next.Add(fill(300, 600, 20, 20));
    EXPECT_TRUE(next.ChangedSince(shown).Empty()) << "the same draws in the same order";

    next.Clear();
    next.Add(fill(0, 0, 450, 800, Color32(0, 0, 255)));
    next.Add(fill(10, 10, 20, 20));
    next.Add(fill(100, 600, 20, 20));  // moved
    DirtyArea changed = next.ChangedSince(shown);
    const std::vector<SDL_Rect> rects = changed.Rectangles();
    EXPECT_TRUE(covers(rects, 300, 600) && covers(rects, 319, 619)) << "where it was";
    EXPECT_TRUE(covers(rects, 100, 600) && covers(rects, 119, 619)) << "where it is";
    EXPECT_FALSE(covers(rects, 15, 15)) << "what stayed";
    EXPECT_LT(changed.Pixels(), 2 * 24 * 24 + DirtyArea::MERGE_SLACK);
}

TEST(DrawListTest, DrawsAddedOrDroppedLeaveTheRestUnchanged) {
    // A small change early in the order, and a long run of draws dropped (a panel closed).
    DrawList shown, next;
    for (DrawList* list : {&shown, &next}) list->Add(fill(0, 0, 450, 800, Color32(0, 0, 255)));
    next.Add(fill(200, 400, 10, 10, Color32(0, 255, 0)));
    for (int i = 0; i < 20; ++i) {
        shown.Add(fill(float(i * 20), 50, 10, 10));
        next.Add(fill(float(i * 20), 50, 10, 10));
    }
    for (int i = 0; i < 100; ++i) shown.Add(fill(float(i % 10) * 10, 600 + float(i / 10) * 10, 10, 10, Color32(9, 9, 9)));
    for (int i = 0; i < 20; ++i) {
        shown.Add(fill(float(i * 20), 700, 10, 10));
        next.Add(fill(float(i * 20), 700, 10, 10));
    }
    const std::vector<SDL_Rect> rects = next.ChangedSince(shown).Rectangles();
    EXPECT_TRUE(covers(rects, 205, 405)) << "added";
    EXPECT_TRUE(covers(rects, 5, 605) && covers(rects, 95, 695)) << "dropped";
    EXPECT_FALSE(covers(rects, 5, 55)) << "between";
    EXPECT_FALSE(covers(rects, 385, 705)) << "after the dropped run";
}

TEST(DrawListTest, TheSameDrawsInAnotherOrderOrLookChange) {
    struct Case {
        const char* what;
        DrawCommand a, b;  // drawn a then b before; see each case for after
        bool swap;
    };
    DrawCommand textured = fill(50, 50, 40, 40);
    textured.kind = DrawCommand::Kind::Copy;
    auto renderer = Renderer::CreateHeadless();
    ASSERT_NE(renderer, nullptr);
    textured.texture = renderer->CreateTexture(PixelCanvas(2, 2, Color32(1, 2, 3)), TextureFilter::Nearest);
    DrawCommand otherTexture = textured;
    otherTexture.texture = renderer->CreateTexture(PixelCanvas(2, 2, Color32(1, 2, 3)), TextureFilter::Nearest);
    DrawCommand turned = textured;
    turned.rotation = 30;
    DrawCommand tinted = textured;
    tinted.colour = Color32(255, 0, 0, 128);
    for (const Case& c : {Case{"overlapping draws swapped", fill(50, 50, 40, 40), fill(60, 60, 40, 40, Color32(0, 255, 0)), true},
                          Case{"another picture in the same place", textured, otherTexture, false},
                          Case{"turned", textured, turned, false},
                          Case{"tinted", textured, tinted, false}}) {
        DrawList shown, next;
        shown.Add(c.a);
        if (c.swap) {
            shown.Add(c.b);
            next.Add(c.b);
            next.Add(c.a);
        } else {
            next.Add(c.b);
        }
        const std::vector<SDL_Rect> rects = next.ChangedSince(shown).Rectangles();
        EXPECT_TRUE(covers(rects, 65, 65)) << c.what;
    }
}

TEST(DrawListTest, BoundsCoverATurnedDrawAndStayInsideTheClip) {
    DrawList list;
    DrawCommand turned = fill(100, 100, 100, 20);
    turned.kind = DrawCommand::Kind::Copy;
    turned.rotation = 90;
    turned.centre = {50, 10};  // about its middle: 20 wide, 100 tall
    list.Add(turned);
    DrawCommand clipped = fill(0, 0, 100, 100);
    clipped.clip = {20, 20, 10, 10};
    list.Add(clipped);
    list.Add(fill(500, 0, 20, 20));  // outside the window: left out
    ASSERT_EQ(list.Commands().size(), 2u);
    const SDL_Rect& bounds = list.Commands()[0].bounds;
    EXPECT_LE(bounds.x, 140);
    EXPECT_GE(bounds.x + bounds.w, 160);
    EXPECT_LE(bounds.y, 60);
    EXPECT_GE(bounds.y + bounds.h, 160);
    const SDL_Rect& inside = list.Commands()[1].bounds;
    EXPECT_TRUE(inside.x == 20 && inside.y == 20 && inside.w == 10 && inside.h == 10);
}

TEST(DirtyAreaTest, JoinsNearbySpotsKeepsFarOnesApartAndCapsTheCount) {
    DirtyArea near;
    near.Add({0, 0, 10, 10});
    near.Add({12, 0, 10, 10});
    near.Add({0, 0, 0, 0});  // empty: ignored
    ASSERT_EQ(near.Rectangles().size(), 1u);
    EXPECT_EQ(near.Rectangles()[0].w, 22);

    DirtyArea far;
    far.Add({0, 0, 10, 10});
    far.Add({400, 700, 10, 10});
    EXPECT_EQ(far.Rectangles().size(), 2u);

    DirtyArea many;
    for (int i = 0; i < 40; ++i) many.Add({(i % 8) * 56, (i / 8) * 160, 4, 4});
    const std::vector<SDL_Rect> rects = many.Rectangles();
    EXPECT_LE(rects.size(), DirtyArea::MAX_RECTANGLES);
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(covers(rects, (i % 8) * 56 + 2, (i / 8) * 160 + 2)) << i;
}

}  // namespace
}  // namespace engine

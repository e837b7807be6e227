/*
 * Checks how a frame's draws are recorded, trimmed, dropped when hidden and compared with the
 * frame before. Most tests build lists from small fill and copy commands, and read the resulting
 * bounds, cover or changed rectangles against positions worked out by hand. The order of steps
 * matters: a copy is trimmed before it is added, and hidden draws are dropped once the list is
 * complete, before it is compared or drawn. The last tests feed the dirty area directly, to see
 * how it joins spots without losing any.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/CallBatcher.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr SDL_Rect WINDOW{0, 0, 450, 800};

// Builds a plain fill clipped to the window. The default colour is opaque, which matters to the
// tests on hiding; a caller wanting a see-through fill passes an alpha.
DrawCommand fill(float x, float y, float w, float h, Color32 colour = Color32(255, 0, 0)) {
    DrawCommand command;
    command.colour = colour;
    command.destination = {x, y, w, h};
    command.clip = WINDOW;
    return command;
}

// SDL counts a rectangle's left and top edges as inside and its right and bottom edges as outside,
// so a square at 300 that is 20 wide is probed at 300 and 319, its first and last pixels.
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
    // A moved draw counts as two changes, since the old place must be repainted with what lies
    // behind it and the new place with the draw itself.
    next.Add(fill(100, 600, 20, 20));  // moved
    DirtyArea changed = next.ChangedSince(shown);
    const std::vector<SDL_Rect> rects = changed.Rectangles();
    EXPECT_TRUE(covers(rects, 300, 600) && covers(rects, 319, 619)) << "where it was";
    EXPECT_TRUE(covers(rects, 100, 600) && covers(rects, 119, 619)) << "where it is";
    // The unchanged backdrop also covers this point, so the check fails if either the backdrop or
    // the small square is reported.
    EXPECT_FALSE(covers(rects, 15, 15)) << "what stayed";
    // Allows each 20 pixel square two pixels of margin on every side, 24 by 24, so 1152 pixels for
    // both, plus the slack that merging may add.
    EXPECT_LT(changed.Pixels(), 2 * 24 * 24 + DirtyArea::MERGE_SLACK);
}

TEST(DrawListTest, DrawsAddedOrDroppedLeaveTheRestUnchanged) {
    // A small change early in the order, and a long run of draws dropped (a panel closed).
    DrawList shown, next;
    for (DrawList* list : {&shown, &next}) list->Add(fill(0, 0, 450, 800, Color32(0, 0, 255)));
    next.Add(fill(200, 400, 10, 10, Color32(0, 255, 0)));
    // These draws are in both lists but one place later in the second, after the added square.
    // Comparing the lists place by place would report them all.
    for (int i = 0; i < 20; ++i) {
        shown.Add(fill(float(i * 20), 50, 10, 10));
        next.Add(fill(float(i * 20), 50, 10, 10));
    }
    // Lays the dropped run out as ten rows of ten: draw 37 lands at x 70, y 630. Together they
    // fill x 0 to 99 and y 600 to 699, which is why (5, 605) and (95, 695) probe the first and the
    // last.
    for (int i = 0; i < 100; ++i) shown.Add(fill(float(i % 10) * 10, 600 + float(i / 10) * 10, 10, 10, Color32(9, 9, 9)));
    // The shared draws after the dropped run sit 100 places apart in the two lists, less the one
    // added draw, and must still be matched.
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
        // When set, both lists hold a and b in opposite orders; otherwise the first list holds a
        // alone and the second b alone.
        bool swap;
    };
    DrawCommand textured = fill(50, 50, 40, 40);
    textured.kind = DrawCommand::Kind::Copy;
    auto renderer = Renderer::CreateHeadless();
    ASSERT_NE(renderer, nullptr);
    textured.texture = renderer->CreateTexture(PixelCanvas(2, 2, Color32(1, 2, 3)), TextureFilter::Nearest);
    DrawCommand otherTexture = textured;
    // The pixels equal those of the first texture, so the change can be noticed only by which
    // texture it is, not by its content.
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
        // The probe (65, 65) lies in both swapped squares, which overlap from 60 to 89 on each
        // axis, and there the order decides which colour shows.
        const std::vector<SDL_Rect> rects = next.ChangedSince(shown).Rectangles();
        EXPECT_TRUE(covers(rects, 65, 65)) << c.what;
    }
}

TEST(DrawListTest, BoundsCoverATurnedDrawAndStayInsideTheClip) {
    DrawList list;
    DrawCommand turned = fill(100, 100, 100, 20);
    turned.kind = DrawCommand::Kind::Copy;
    turned.rotation = 90;
    // The centre is relative to the destination, so the draw turns about (150, 110). Its 100 by 20
    // pixels then stand upright from x 140 to 160 and y 60 to 160. The checks below let the bounds
    // be larger, but not smaller.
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
    // The fill runs from 0 to 100 on both axes and its clip lies wholly inside it, so the bounds
    // must be exactly the clip, with no margin beyond it.
    EXPECT_TRUE(inside.x == 20 && inside.y == 20 && inside.w == 10 && inside.h == 10);
}

// A 20×20 box with see-through corners (4 pixels in) and a soft outer edge a pixel wide, opaque
// everywhere else: a panel's picture.
PixelCanvas roundedBox() {
    PixelCanvas box(20, 20, Color32(200, 180, 150));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Distances to the nearest side make one test serve all four corners. The pixel (0, 3)
            // sums to 3 and is see-through, (0, 4) sums to 4 on the edge and is soft, and (1, 3)
            // sums to 4 off the edge and stays opaque.
            const int dx = std::min(x, 19 - x), dy = std::min(y, 19 - y);
            if (dx + dy < 4) box.SetPixel(x, y, Color32(200, 180, 150, 0));
            if (dx + dy >= 4 && (dx == 0 || dy == 0)) box.SetPixel(x, y, Color32(200, 180, 150, 128));
        }
    }
    return box;
}

// Builds a picture draw in opaque white. Blending is taken from the texture alone, so a caller
// that lowers the colour's alpha afterwards must switch blending on as well.
DrawCommand copy(const std::shared_ptr<const Texture>& texture, SDL_Rect source, SDL_FRect destination,
                 TextureFilter filter = TextureFilter::Nearest) {
    DrawCommand command = fill(destination.x, destination.y, destination.w, destination.h, Color32(255, 255, 255));
    command.kind = DrawCommand::Kind::Copy;
    command.texture = texture;
    command.filter = filter;
    command.source = source;
    command.blend = !texture->IsOpaque();
    return command;
}

// Each case draws over the same green square and then drops what is hidden. Hiding has to be
// judged on the cautious side: a draw kept needlessly costs time, but one dropped wrongly leaves a
// hole in the picture.
TEST(DrawListTest, LeavesOutWhatLaterOpaqueDrawsHideWhole) {
    auto renderer = Renderer::CreateHeadless();
    ASSERT_NE(renderer, nullptr);
    const std::shared_ptr<const Texture> box = renderer->CreateTexture(roundedBox(), TextureFilter::Nearest);
    const std::shared_ptr<const Texture> opaque =
        renderer->CreateTexture(PixelCanvas(4, 4, Color32(9, 9, 9)), TextureFilter::Nearest);
    DrawCommand turned = copy(opaque, {0, 0, 4, 4}, {0, 0, 300, 300});
    turned.rotation = 10;
    DrawCommand halfSeen = copy(opaque, {0, 0, 4, 4}, {0, 0, 300, 300});
    // One step below fully opaque is already enough for the square to count as seen.
    halfSeen.colour.a = 254;
    halfSeen.blend = true;
    struct Case {
        const char* what;
        std::vector<DrawCommand> over;  // drawn after the square at (100, 100), 50 wide
        bool hidden;
    };
    // The square spans 100 to 150 on both axes. The fill 60.6 wide ends at 150.6, only part of a
    // pixel past that edge, and must not count as hiding it. For the strips of the top edge, four
    // texel rows spread over 300 pixels, 75 each. Placed at y 0, the square falls in row 1, which
    // is opaque; placed at y 80, the soft row 0 spans 80 to 155 and holds the whole square.
    const std::vector<Case> cases{
        {"an opaque fill over it", {fill(90, 90, 100, 100)}, true},
        {"one not quite reaching its edge", {fill(90, 90, 60.6f, 100)}, false},
        {"a see-through fill", {fill(90, 90, 100, 100, Color32(0, 0, 0, 200))}, false},
        {"two opaque fills together", {fill(90, 90, 40, 100), fill(130, 90, 60, 100)}, true},
        {"an opaque picture", {copy(opaque, {0, 0, 4, 4}, {50, 50, 200, 200})}, true},
        {"the opaque middle of a rounded box", {copy(box, {0, 0, 20, 20}, {0, 0, 300, 300})}, true},
        {"a rounded box's corner", {copy(box, {0, 0, 20, 20}, {110, 110, 200, 200})}, false},
        {"its corner alone, scaled far beyond", {copy(box, {0, 0, 4, 4}, {0, 0, 300, 300})}, false},
        {"the opaque rows of its top edge", {copy(box, {4, 0, 12, 4}, {0, 0, 300, 300})}, true},
        {"the soft row of its top edge", {copy(box, {4, 0, 12, 4}, {0, 80, 300, 300})}, false},
        {"its left edge", {copy(box, {0, 4, 4, 12}, {0, 0, 300, 300})}, true},
        {"a turned picture", {turned}, false},
        {"a picture drawn half seen", {halfSeen}, false},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.Add(fill(100, 100, 50, 50, Color32(0, 255, 0)));
        for (const DrawCommand& over : c.over) list.Add(over);
        list.DropHidden();
        // The covering draws themselves are kept in every case, so the count tells whether the
        // square went: one more than the covering draws means it is still there.
        EXPECT_EQ(list.Commands().size(), c.hidden ? c.over.size() : c.over.size() + 1) << c.what;
    }

    // The same fill and square in the opposite order: position alone does not hide a draw, it must
    // also come earlier.
    DrawList later;
    later.Add(fill(90, 90, 100, 100));
    later.Add(fill(100, 100, 50, 50, Color32(0, 255, 0)));
    later.DropHidden();
    EXPECT_EQ(later.Commands().size(), 2u) << "what is drawn after an opaque draw shows";
}

TEST(DrawListTest, CoverOfALinearlyFilteredPictureKeepsClearOfWhatIsNotOpaque) {
    auto renderer = Renderer::CreateHeadless();
    ASSERT_NE(renderer, nullptr);
    const std::shared_ptr<const Texture> box = renderer->CreateTexture(roundedBox(), TextureFilter::Linear);
    DrawList list;
    // The strip of opaque texels between the corners, each texel 10 pixels wide: filtered, the
    // samples within half a texel of a corner mix in its see-through texels.
    list.Add(copy(box, {4, 4, 12, 12}, {0, 0, 120, 120}, TextureFilter::Linear));
    list.Add(copy(box, {0, 0, 20, 20}, {200, 0, 200, 200}, TextureFilter::Linear));
    // The copy takes texels 4 to 15 each way, and the texels just outside, 3 and 16, are opaque
    // too. Filtering at its rim therefore mixes in nothing see-through, and the cover needs no
    // inset.
    const SDL_Rect middle = list.Commands()[0].cover;
    EXPECT_TRUE(middle.x == 0 && middle.y == 0 && middle.w == 120 && middle.h == 120)
        << "the middle's neighbours are opaque too: " << middle.x << "," << middle.y << " " << middle.w;
    // Whole, its opaque texels are the columns 1 to 18 of rows 3 to 16: half a texel (5 pixels) in
    // from them.
    const SDL_Rect whole = list.Commands()[1].cover;
    // At ten pixels a texel, columns 1 to 18 land on x 210 to 390 and rows 3 to 16 on y 30 to 170.
    // Five pixels in from each side gives 215 to 385 and 35 to 165, so 170 by 130.
    EXPECT_TRUE(whole.x == 215 && whole.y == 35 && whole.w == 170 && whole.h == 130)
        << whole.x << "," << whole.y << " " << whole.w << "x" << whole.h;
}

TEST(DrawListTest, ACopyChangesOnlyWhereItsPictureCanShow) {
    auto renderer = Renderer::CreateHeadless();
    ASSERT_NE(renderer, nullptr);
    PixelCanvas sprite(20, 20);
    sprite.FillRect({4, 6, 6, 8}, Color32(10, 200, 10));  // all that shows of it
    const std::shared_ptr<const Texture> nearest = renderer->CreateTexture(sprite, TextureFilter::Nearest);
    const std::shared_ptr<const Texture> linear = renderer->CreateTexture(sprite, TextureFilter::Linear);
    const std::shared_ptr<const Texture> empty = renderer->CreateTexture(PixelCanvas(4, 4), TextureFilter::Nearest);
    struct Case {
        const char* what;
        DrawCommand command;
        SDL_Rect bounds;  // a pixel of margin around where its seen texels land
    };
    DrawCommand mirrored = copy(nearest, {0, 0, 20, 20}, {100, 200, 200, 200});
    mirrored.flip = SDL_FLIP_HORIZONTAL;
    DrawCommand turned = copy(nearest, {0, 0, 20, 20}, {100, 200, 200, 200});
    turned.rotation = 30;
    DrawCommand clipped = copy(nearest, {0, 0, 20, 20}, {100, 200, 200, 200});
    clipped.clip = {0, 0, 150, 800};
    // The seen texels are columns 4 to 9 and rows 6 to 13, which land on x 140 to 200 and y 260 to
    // 340; a pixel of margin gives {139, 259, 62, 82}. Mirrored, the columns become 10 to 15 and
    // start at x 200. Linear filtering spreads them a texel, ten pixels, each way. The clip ending
    // at x 150 leaves 11 columns from 139.
    for (const Case& c : {Case{"scaled ten times", copy(nearest, {0, 0, 20, 20}, {100, 200, 200, 200}), {139, 259, 62, 82}},
                          Case{"mirrored", mirrored, {199, 259, 62, 82}},
                          Case{"filtered: a texel more", copy(linear, {0, 0, 20, 20}, {100, 200, 200, 200}, TextureFilter::Linear),
                               {129, 249, 82, 102}},
                          Case{"inside its clip", clipped, {139, 259, 11, 82}},
                          Case{"turned: left alone", turned, {}}}) {
        // Trimming changes the command it is given, so it works on a copy and the case keeps the
        // original for comparison.
        DrawCommand command = c.command;
        const SDL_Rect clip = command.clip;
        ASSERT_TRUE(DrawList::TrimToSeen(command)) << c.what;
        EXPECT_TRUE(SDL_RectEquals(&command.clip, &clip)) << c.what << ": its clip stays, to be shared with its neighbours";
        EXPECT_EQ(command.source.w, 20) << c.what << ": the copy itself is the same, so its samples land as before";
        DrawList list;
        list.Add(command);
        ASSERT_EQ(list.Commands().size(), 1u) << c.what;
        const DrawCommand& added = list.Commands()[0];
        // A zero width marks the turned case, where the bounds are expected to equal the whole
        // filled area because nothing was trimmed.
        const SDL_Rect bounds = c.bounds.w ? c.bounds : added.filled;
        EXPECT_TRUE(SDL_RectEquals(&added.bounds, &bounds))
            << c.what << ": " << added.bounds.x << "," << added.bounds.y << " " << added.bounds.w << "x" << added.bounds.h;
        SDL_Rect whole{99, 199, 202, 202};  // a pixel of margin around its destination
        SDL_IntersectRect(&whole, &clip, &whole);
        EXPECT_TRUE(c.command.rotation != 0 || SDL_RectEquals(&added.filled, &whole))
            << c.what << ": what it fills is all of it, margins too";
    }
    // A false result tells the caller that the copy can show nothing at all.
    DrawCommand nothing = copy(empty, {0, 0, 4, 4}, {0, 0, 40, 40});
    EXPECT_FALSE(DrawList::TrimToSeen(nothing)) << "a copy of nothing but see-through texels";
}

// Giving each trimmed copy its own clip would spare pixels but split draws that could share a
// set-up. This test follows the choice through to the batcher, to see that small margins are left
// in and large ones cut off.
TEST(DrawListTest, TrimmedCopiesShareTheirClipUnlessAClipOfTheirOwnSparesItsCost) {
    auto renderer = Renderer::CreateHeadless();
    ASSERT_NE(renderer, nullptr);
    // A picture with a texel of see-through margin (a hero), and one that is mostly margin (a monster).
    PixelCanvas hero(20, 20), monster(20, 20);
    hero.FillRect({1, 1, 18, 18}, Color32(200, 120, 40));
    monster.FillRect({8, 8, 4, 4}, Color32(40, 120, 200));
    const std::shared_ptr<const Texture> heroes = renderer->CreateTexture(hero, TextureFilter::Nearest);
    const std::shared_ptr<const Texture> monsters = renderer->CreateTexture(monster, TextureFilter::Nearest);
    DrawList list;
    // A row of heroes whose margins overlap their neighbours' and whose pictures do not.
    for (int i = 0; i < 5; ++i) {
        // At three pixels a texel, each hero has three pixels of margin around a picture 54 wide.
        // Steps of 58 make neighbouring copies overlap by two pixels while their pictures stay
        // four apart: the first ends at 67 and the next starts at 71.
        DrawCommand one = copy(heroes, {0, 0, 20, 20}, {10 + 58.0f * float(i), 100, 60, 60});
        ASSERT_TRUE(DrawList::TrimToSeen(one));
        list.Add(one);
    }
    // Here 40 by 40 pixels show out of 200 by 200, so a clip spares 38400 pixels. A hero's margins
    // come to only 3600 less 2916, or 684.
    DrawCommand big = copy(monsters, {0, 0, 20, 20}, {100, 300, 200, 200});
    ASSERT_TRUE(DrawList::TrimToSeen(big));
    list.Add(big);
    list.DropHidden();

    std::vector<DrawList::Shown> shown;
    list.ShownWithin(WINDOW, shown);
    ASSERT_EQ(shown.size(), 6u);
    std::vector<CallBatcher::Call> calls;
    for (const DrawList::Shown& one : shown) {
        const DrawCommand& command = list.Commands()[one.place];
        const SDL_Rect clip = list.ClipFor(one, WINDOW);
        // The reach is taken from the seen bounds, cut to the clip, rather than from the whole
        // filled area, so see-through margins do not count as overlap when calls are grouped.
        calls.push_back({command.texture.get(), command.blend, clip, DirtyArea::Intersection(command.bounds, clip)});
    }
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(SDL_RectEquals(&calls[i].clip, &WINDOW)) << "hero " << i << ": its margins spare less than a clip costs";
    }
    EXPECT_TRUE(SDL_RectEquals(&calls[5].clip, &shown[5].part)) << "the monster's margins are worth a clip of its own";
    // As the renderer makes them: the heroes are one set-up, the monster another.
    CallBatcher batcher;
    std::vector<uint32_t> order;
    batcher.Group(calls, order);
    size_t setUps = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const CallBatcher::Call &call = calls[order[i]], *last = i ? &calls[order[i - 1]] : nullptr;
        // Counts a set-up wherever the texture or clip differs from the call before, so the five
        // heroes must come out next to each other with one common clip.
        setUps += !last || call.texture != last->texture || !SDL_RectEquals(&call.clip, &last->clip);
    }
    EXPECT_EQ(setUps, 2u);
}

TEST(DrawListTest, ChangesBeneathAnOpaqueBoxNeedNoRedrawing) {
    // Builds the same five draws each time with two squares shifted. The dim lies between the
    // squares and the box and is see-through, so it hides nothing; the opaque box, x 50 to 400 and
    // y 200 to 600, does the hiding.
    auto frame = [](float hiddenX, float halfHiddenY) {
        DrawList list;
        list.Add(fill(0, 0, 450, 800, Color32(0, 0, 255)));
        list.Add(fill(100 + hiddenX, 300, 30, 30, Color32(0, 255, 0)));    // under the box
        list.Add(fill(200, halfHiddenY, 30, 30, Color32(0, 255, 0)));      // sticking out above it
        list.Add(fill(0, 0, 450, 800, Color32(0, 0, 0, 128)));              // a dim over everything
        list.Add(fill(50, 200, 350, 400, Color32(250, 250, 250)));          // the box
        list.DropHidden();
        return list;
    };
    const DrawList shown = frame(0, 190);
    EXPECT_EQ(shown.Commands().size(), 4u) << "the square under the box is left out";
    EXPECT_TRUE(frame(7, 190).ChangedSince(shown).Empty()) << "it moved where nothing shows";

    // The upper square moves from y 190 to 192, so above the box it showed ten rows before and
    // shows eight now. Its lower part moved too, but under the box, where no repainting is due.
    DirtyArea changed = frame(0, 192).ChangedSince(shown);
    const std::vector<SDL_Rect> rects = changed.Rectangles();
    EXPECT_TRUE(covers(rects, 215, 195)) << "what shows of it above the box";
    EXPECT_FALSE(covers(rects, 215, 210)) << "nor what the box hides";
    // The width allows the 30 pixel square one pixel on each side; the height allows the ten rows
    // above the box and a few of margin.
    EXPECT_LE(changed.Pixels(), 32 * 14);
}

TEST(DirtyAreaTest, JoinsNearbySpotsKeepsFarOnesApartAndCapsTheCount) {
    DirtyArea near;
    // Two pixels separate this spot from the first, so joining them wastes little: the result runs
    // from 0 to 22, gap included.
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
    // Eight columns by five rows of tiny spots: spot 13 is at x 280, y 160. That is too many for
    // one rectangle each, and as every spot is probed below, the limit has to be met by joining
    // spots, not by dropping them.
    for (int i = 0; i < 40; ++i) many.Add({(i % 8) * 56, (i / 8) * 160, 4, 4});
    const std::vector<SDL_Rect> rects = many.Rectangles();
    EXPECT_LE(rects.size(), DirtyArea::MAX_SPARSE_RECTANGLES) << "small spots apart";
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(covers(rects, (i % 8) * 56 + 2, (i / 8) * 160 + 2)) << i;

    // Heroes all over a field: large spots that cover most of what lies around them.
    DirtyArea dense;
    // Each spot fills 4000 of the 5040 pixels in its 56 by 90 cell, so joining neighbours adds
    // little. The other limit applies here, unlike for the sparse spots above.
    for (int i = 0; i < 40; ++i) dense.Add({(i % 8) * 56, (i / 8) * 90, 50, 80});
    EXPECT_LE(dense.Rectangles().size(), DirtyArea::MAX_RECTANGLES) << "large spots close together";
}

TEST(DirtyAreaTest, SmallPiecesMovingApartStayNearTheirOwnArea) {
    // Confetti over a panel: three streams of 26 small pieces thrown out from the middle (left, up
    // and right), each piece where it was and where it is now, a few pixels on.
    DirtyArea changed;
    std::vector<SDL_Point> pieces;
    // Starts as a single pixel at the middle rather than empty, and grows by union into the
    // rectangle around every piece.
    SDL_Rect around{225, 300, 1, 1};
    int64_t own = 0;
    for (int stream = 0; stream < 3; ++stream) {
        for (int i = 0; i < 26; ++i) {
            // The streams point to 150, 90 and 30 degrees, and the remainder spreads each by -25
            // to 24: piece 1 of the first stream flies at 150 + 37 - 25 = 162 degrees. The sine is
            // subtracted below because y grows downwards.
            const double angle = (150 - 60 * stream + (i * 37) % 50 - 25) * M_PI / 180;
            const double distance = 30 + 11.0 * i;
            const SDL_Point at{225 + int(distance * std::cos(angle)), 300 - int(distance * std::sin(angle))};
            pieces.push_back(at);
            const SDL_Rect before{at.x, at.y, 16, 16}, after{at.x + 3, at.y + 4, 16, 16};
            changed.Add(before);
            changed.Add(after);
            // A piece's two places together span 19 by 20 pixels, 380 in all, so the 78 pieces add
            // up to 29640. Overlaps between pieces are counted again each time.
            own += DirtyArea::PixelsOf(DirtyArea::Union(before, after));
            around = DirtyArea::Union(around, DirtyArea::Union(before, after));
        }
    }
    const std::vector<SDL_Rect> rects = changed.Rectangles();
    EXPECT_LE(rects.size(), DirtyArea::MAX_SPARSE_RECTANGLES);
    for (const SDL_Point& at : pieces) {
        // The far probe is the last pixel of the moved square: 3 + 15 across and 4 + 15 down from
        // where the piece was.
        EXPECT_TRUE(covers(rects, at.x, at.y) && covers(rects, at.x + 18, at.y + 19)) << at.x << "," << at.y;
    }
    // One rectangle around them all is more than six times their own area.
    EXPECT_LT(changed.Pixels(), 4 * own) << "the pieces' own area is " << own << ", the rectangle around them "
                                         << DirtyArea::PixelsOf(around);
}

}  // namespace
}  // namespace engine

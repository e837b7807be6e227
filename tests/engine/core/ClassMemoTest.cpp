/*
 * Checks that ClassMemo runs its classifier once for each dynamic class and answers later objects
 * of that class from memory; the classifier counts its runs in a global.
 */
#include <gtest/gtest.h>

#include "engine/core/ClassMemo.h"

using namespace engine;

namespace {

struct Plain : Component {};
struct Shape : Component {};
struct Circle : Shape {};

int classified = 0;
int kindOf(const Component& c) {
    ++classified;
    // Circle is tried first, since a Circle is also a Shape and would get 1.
    if (dynamic_cast<const Circle*>(&c)) return 2;
    return dynamic_cast<const Shape*>(&c) ? 1 : 0;
}

}  // namespace

TEST(ClassMemoTest, ClassMemoClassifiesEachClassOnceByItsDynamicType) {
    ClassMemo<int> kinds(kindOf);
    Plain plain;
    Shape shape, otherShape;
    Circle circle;
    const Component& circleAsComponent = circle;
    EXPECT_EQ(kinds.Of(plain), 0);
    EXPECT_EQ(kinds.Of(shape), 1);
    EXPECT_EQ(kinds.Of(circleAsComponent), 2);
    EXPECT_EQ(kinds.Of(otherShape), 1);
    EXPECT_EQ(kinds.Of(circle), 2);
    EXPECT_EQ(classified, 3);
}

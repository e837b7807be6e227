/*
 * Counts boost time directly in the caller's fields, which it receives by reference.
 */
#include "game/boosts/BoostClock.h"

namespace game {

float BoostClock::AdvanceLimited(const Limited& boost, float dt) {
    boost.passed += dt;
    // With 15 of 60 seconds run the fill is 0.25; reaching the length exactly already ends the
    // boost.
    if (boost.passed < boost.length) return boost.passed / boost.length;
    boost.enabled = false;
    boost.multiple = 0;
    boost.length = 0;
    boost.passed = 0;
    return 1;
}

bool BoostClock::AdvanceRepeating(float& passed, float interval, float dt) {
    passed += dt;
    if (passed < interval) return false;
    passed = 0;
    return true;
}

}  // namespace game

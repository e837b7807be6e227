#pragma once
// The two clocks of the timed boosts, counted in fixed steps: a limited boost (the gold and attack
// multiples) runs once for its length and then switches itself off; a repeating effect (the magnet,
// the automatic gems) fires every interval and starts counting again from exactly 0.
namespace game {

class BoostClock {
public:
    // The fields of one limited boost in the improvement aggregate and the boost times.
    struct Limited {
        bool& enabled;
        float& multiple;
        float& length;
        float& passed;
    };

    // Advances a running boost by dt and returns the fill to show: the share of its length that has
    // run, and full once it has ended (the boost is then off, its strength and length 0).
    static float AdvanceLimited(const Limited& boost, float dt);
    // Advances a repeating effect by dt; true when its interval was reached (passed is then 0).
    static bool AdvanceRepeating(float& passed, float interval, float dt);
    // The fill of a repeating effect: full right after a pass, empty when the next is due.
    static float RepeatingFill(float passed, float interval) { return 1 - passed / interval; }
};

}  // namespace game

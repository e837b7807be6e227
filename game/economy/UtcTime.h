#pragma once
// Dates of the game (an item's next activation time): UTC, in microseconds, a resolution coarse enough
// that the smallest date, year 1, which marks "never set", still fits in 64 bits.
#include <chrono>

namespace game {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

inline constexpr UtcTime MIN_UTC_TIME{std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}};

inline UtcTime UtcNow() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

}  // namespace game

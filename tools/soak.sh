#!/usr/bin/env bash
# The soak: hours of game time headless at full speed under AddressSanitizer and UBSan, with the
# game's invariants checked every game second (see tools/soak/soak.cpp).
#
#   tools/soak.sh [GAME_HOURS] [SEED]     default 24 hours, seed 1; exit 0 when every check held
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/sanitize"
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHEROFOLD_SANITIZE=ON -DHEROFOLD_TESTS=OFF -DHEROFOLD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target herofold_soak
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"  # fontconfig keeps a few bytes for the process's life
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
time "$build/herofold_soak" "${1:-24}" "${2:-1}"

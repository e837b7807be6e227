#!/usr/bin/env bash
# Measures how soon the game shows itself in a real window, under Xvfb: the time from exec to
# the first presented title frame (against the empty reference window of tools/reference), and,
# once the title has settled, what pressing Start costs: the time from the press to the first
# frame of the main scene and the longest gap between two presented frames after the press (the
# hitch while the main scene is built). Every present is timed by a small preloaded library
# (tools/present_clock.c); the game itself is unchanged.
# Usage: tools/measure-startup.sh [BUILD_DIR]   (default build/test, after ./test or ./play)
# Settings (environment): RUNS (default 5; medians and ranges are printed), GAME (another
# herofold binary, say an older build), SETTLE (seconds on the title before Start, default 2).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/xvfb-session.sh"
build="${1:-$root/build/test}"
game="${GAME:-$build/herofold}"
reference="$build/reference_window"
runs="${RUNS:-5}"
settle="${SETTLE:-2}"

require_built measure-startup "$game" "$reference"
require_tools measure-startup Xvfb xdotool

start_xvfb
export SDL_AUDIODRIVER=dummy

clock="$work/present_clock.so"
cc -shared -fPIC -O2 -o "$clock" "$root/tools/present_clock.c" -ldl

make_returning_player "$game" "$work/player"

now_ns() { date +%s%N; }
# Starts a command with its presents timed into $1; sets pid, and first_ms: milliseconds from
# exec to its first present.
start_timed() {
  local times=$1; shift
  local start; start=$(now_ns)
  PRESENT_CLOCK_FILE="$times" LD_PRELOAD="$clock" "$@" >/dev/null 2>&1 &
  pid=$!
  while [[ ! -s "$times" ]] && kill -0 "$pid" 2>/dev/null; do sleep 0.005; done
  first_ms=$(( ($(sed -n "1s/ .*//p" "$times") - start) / 1000000 ))
}

# Presses the title's Start button, noting when it is released.
press_start() {
  find_start_button "$1"
  xdotool mousemove --window "$window" "$x" "$y" mousedown 1
  sleep 0.05
  now_ns > "$work/pressed"
  xdotool mouseup 1
}

# The press counts from the button's release, which is when the button acts.
after_press() {
  awk -v pressed="$(cat "$work/pressed")" '
    { t[NR] = $1 }
    END {
      for (i = 2; i <= NR; ++i) if (t[i] > pressed && t[i] - t[i - 1] > gap) { gap = t[i] - t[i - 1]; end = t[i] }
      printf "%d %d\n", (end - pressed) / 1e6, gap / 1e6
    }' "$1"
}

results="$work/results"
for ((i = 0; i < runs; ++i)); do
  start_timed "$work/reference-$i" "$reference" --fps 60 --seconds 1
  wait "$pid" || true
  reference_ms=$first_ms
  data="$work/run-$i"; cp -r "$work/player" "$data"
  start_timed "$work/game-$i" "$game" --data-dir "$data" --scene TitleScene --seconds $((settle + 3))
  sleep "$settle"
  press_start "$pid"
  wait "$pid" || true
  echo "$reference_ms $first_ms $(after_press "$work/game-$i")" >> "$results"
done

summary() {
  cut -d' ' -f"$1" "$results" | sort -n | awk '{v[NR] = $1} END {printf "%d ms (%d–%d)", v[int((NR + 1) / 2)], v[1], v[NR]}'
}
printf "%s, %s runs: median (range)\n" "$(basename "$game")" "$runs"
echo "| | game | reference |"
echo "|---|---|---|"
echo "| exec to the first title frame | $(summary 2) | $(summary 1) |"
echo "| Start to the first main-scene frame | $(summary 3) | |"
echo "| longest frame after Start | $(summary 4) | |"

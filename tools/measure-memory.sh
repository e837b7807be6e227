#!/usr/bin/env bash
# Measures the game's memory in a real window, under Xvfb, against the empty reference window of
# tools/reference on the same renderer (and against the same window drawing one texture): the
# resident set (VmRSS) of the main scene started directly, of the main scene entered from the
# title, and during a long autoplay run from the title (a line a minute), each split by kind of
# mapping from /proc/PID/smaps:
#   heap     anonymous memory: malloc's heap and arenas, the renderer's textures and llvmpipe's state
#   code     the libraries' and the game's own files (code and read-only data), as far as touched
#   other    stacks, fonts and other mapped files, the driver's own mappings
# Usage: tools/measure-memory.sh [BUILD_DIR]   (default build/test, after ./test or ./play)
# Settings (environment): MINUTES (autoplay minutes, default 10; 0 skips it), SETTLE (seconds in a
# scene before reading, default 10), SPEED (autoplay's --speed, default 10), GAME (another herofold
# binary, say an older build).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/xvfb-session.sh"
build="${1:-$root/build/test}"
game="${GAME:-$build/herofold}"
reference="$build/reference_window"
minutes="${MINUTES:-10}"
settle="${SETTLE:-10}"
speed="${SPEED:-10}"

require_built measure-memory "$game" "$reference"
require_tools measure-memory Xvfb xdotool

start_xvfb
export SDL_AUDIODRIVER=dummy

make_returning_player "$game" "$work/player"

# "RSS heap code other" in MB of a running process.
breakdown() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / { path = $6; kind = (path == "" || path ~ /^\[(heap|anon)/) ? "heap" \
                              : (path ~ /\.so/ || path ~ /herofold|reference_window/) ? "code" : "other"; next }
    /^Rss:/ { rss[kind] += $2; total += $2 }
    END { printf "%.0f %.0f %.0f %.0f\n", total / 1024, rss["heap"] / 1024, rss["code"] / 1024, rss["other"] / 1024 }
  ' "/proc/$1/smaps"
}
row() { awk -v l="$1" -v r="$3" '{printf "| %-46s | %4.0f | %4.0f | %4.0f | %5.0f | %+5.0f |\n", l, $1, $2, $3, $4, $1 - r}' <<<"$2"; }

# Starts a command, waits, reads its breakdown, stops it.
measure_after() {
  local wait_s=$1; shift
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$wait_s"
  breakdown "$pid"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}
press_start() {
  find_start_button "$1"
  xdotool mousemove --window "$window" "$x" "$y" click 1
}
copy() { local d; d=$(mktemp -d -p "$work"); cp -r "$work/player/." "$d"; echo "$d"; }

reference_line=$(measure_after "$settle" "$reference" --fps 60)
ref=$(cut -d' ' -f1 <<<"$reference_line")

printf "%s; MB, resident; the last column is the total above the reference\n" "$(basename "$game")"
printf "| %-46s | %4s | %4s | %4s | %5s | %5s |\n" "" "RSS" "heap" "code" "other" "above"
echo "|---|---|---|---|---|---|"
row "reference: the empty window, 60 fps" "$reference_line" "$ref"
# The same drawing one texture a frame (its 720x1280 target, 3.7 MB): the renderer's price for
# drawing any picture at all (llvmpipe compiles texturing code, which touches more of libLLVM).
row "reference drawing one 720x1280 texture" "$(measure_after "$settle" "$reference" --fps 60 --scaled-target)" "$ref"
row "main scene, started directly" "$(measure_after "$settle" "$game" --data-dir "$(copy)" --scene MainScene)" "$ref"

data=$(copy)
"$game" --data-dir "$data" --scene TitleScene >/dev/null 2>&1 &
pid=$!
sleep 3
press_start "$pid"
sleep "$settle"
row "main scene, entered from the title" "$(breakdown "$pid")" "$ref"
kill "$pid"; wait "$pid" 2>/dev/null || true

if ((minutes > 0)); then
  "$game" --data-dir "$(copy)" --autoplay attentive --speed "$speed" >/dev/null 2>&1 &
  pid=$!
  for ((m = 1; m <= minutes; ++m)); do
    sleep 60
    kill -0 "$pid" 2>/dev/null || break
    row "autoplay (attentive, --speed $speed), minute $m" "$(breakdown "$pid")" "$ref"
  done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
fi

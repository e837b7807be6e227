#!/usr/bin/env bash
# Measures what the game costs in a real window: CPU, wake-ups and memory of the game's
# process against an empty window on the same renderer (tools/reference), under Xvfb.
# Usage: tools/measure-window.sh [BUILD_DIR]   (default build/test, after ./test or ./play)
# Settings (environment): SECONDS_PER_RUN (default 10), RUNS (default 1; the median is
# printed), WARMUP (default 3 s, not counted), GAME (another herofold binary to measure,
# say an older build, against the same reference).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/xvfb-session.sh"
build="${1:-$root/build/test}"
game="${GAME:-$build/herofold}"
reference="$build/reference_window"
seconds="${SECONDS_PER_RUN:-10}"
runs="${RUNS:-1}"
warmup="${WARMUP:-3}"
ticks=$(getconf CLK_TCK)

require_built measure-window "$game" "$reference"
if ! command -v Xvfb >/dev/null; then
  echo "Installing Xvfb" >&2
  sudo_cmd=(); [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends xvfb >/dev/null
fi

start_xvfb
export SDL_AUDIODRIVER=dummy

# Data folders: a first start (the new-hero panel opens at the first hero), a game that has
# found its first hero (no panel), the same in power save, and a full field (the population cap).
prepare() {
  SDL_VIDEODRIVER=dummy "$game" --headless --scene MainScene --seconds 8 --data-dir "$work/started" >/dev/null 2>&1
  cp -r "$work/started" "$work/powersave"
  cp -r "$work/started" "$work/full"
  python3 - "$work/powersave/store.sqlite3" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO kv VALUES ('POWER_SAVE', 1)")
db.commit()
PY
  python3 "$root/tools/full_field.py" "$work/full/store.sqlite3"
}

# CPU (% of one core), wake-ups a second (context switches of all its threads) and RSS (MB)
# of a command, measured after the warm-up.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {n += $2} END {print n}'; }
measure_once() {
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$warmup"
  local t0 s0 start t1 s1 end rss
  t0=$(cpu_ticks "$pid"); s0=$(switches "$pid"); start=$(date +%s.%N)
  sleep "$seconds"
  t1=$(cpu_ticks "$pid"); s1=$(switches "$pid"); end=$(date +%s.%N)
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  awk -v t="$((t1 - t0))" -v s="$((s1 - s0))" -v a="$start" -v b="$end" -v hz="$ticks" -v rss="$rss" \
    'BEGIN {d = b - a; printf "%.1f %.0f %.0f\n", 100 * t / hz / d, s / d, rss / 1024}'
}
median_of_runs() {
  for ((i = 0; i < runs; ++i)); do measure_once "$@"; done |
    sort -n | awk '{line[NR] = $0} END {print line[int((NR + 1) / 2)]}'
}

declare -A result
run() { local name=$1; shift; result[$name]="$(median_of_runs "$@")"; }
field() { echo "${result[$1]}" | cut -d' ' -f"$2"; }

prepare
export game work

run ref60 "$reference" --fps 60
run ref60every4 "$reference" --fps 60 --present-every 4
run ref60scaled "$reference" --fps 60 --scaled-target
# The game in a fresh copy of a prepared data folder (none: a first start), so every run starts alike.
in_copy() { echo 'd=$(mktemp -d -p "$work"); [[ -n "$1" ]] && cp -r "$work/$1/." "$d"; shift; exec '"${1:-}"' "$game" --data-dir "$d" "$@"'; }
run title bash -c "$(in_copy)" - "" --scene TitleScene
run main bash -c "$(in_copy)" - started --scene MainScene
run full bash -c "$(in_copy)" - full --scene MainScene
run panel bash -c "$(in_copy)" - "" --scene MainScene
# The same panel once its celebration is over (it opens about 7 s in and throws confetti for 5 s):
# a panel left open.
saved_warmup=$warmup; warmup=$((warmup + 11))
run panelopen bash -c "$(in_copy)" - "" --scene MainScene
# The confetti's own seconds (about 7 to 10.5 s of a first start), and the same seconds of a game
# past its first hero, which opens no panel.
saved_seconds=$seconds; warmup=7; seconds=3.5
run confetti bash -c "$(in_copy)" - "" --scene MainScene
run confettiless bash -c "$(in_copy)" - started --scene MainScene
warmup=$saved_warmup; seconds=$saved_seconds
run powersave bash -c "$(in_copy)" - powersave --scene MainScene
run ref60_2core taskset -c 0,1 "$reference" --fps 60
run main_2core bash -c "$(in_copy 'taskset -c 0,1')" - started --scene MainScene

printf "%s, %s s a run, median of %s; CPU in %% of one core\n" "$(basename "$game")" "$seconds" "$runs"
printf "| %-34s | %7s | %9s | %7s | %-22s | %6s |\n" "Scene" "CPU %" "wake-ups/s" "RSS MB" "Reference" "Ratio"
printf "|%s|\n" "------------------------------------|---------|-----------|---------|------------------------|--------"
row() {
  local label=$1 name=$2 ref=$3 reflabel=$4
  awk -v l="$label" -v c="$(field "$name" 1)" -v w="$(field "$name" 2)" -v m="$(field "$name" 3)" \
      -v r="$(field "$ref" 1)" -v rl="$reflabel" -v rw="$(field "$ref" 2)" \
    'BEGIN {printf "| %-34s | %7.1f | %10.0f | %7.0f | %-22s | %5.1fx |\n", l, c, w, m, rl " " r " %", (r > 0 ? c / r : 0)}'
}
row "title, 60 fps" title ref60 "clear+present 60:"
row "main scene, 60 fps" main ref60 "clear+present 60:"
row "main scene, full field (30)" full ref60 "clear+present 60:"
row "main scene, new-hero panel open" panel ref60 "clear+present 60:"
row "the same panel, after its confetti" panelopen ref60 "clear+present 60:"
row "the confetti's seconds (7-10.5 s)" confetti ref60 "clear+present 60:"
row "the same seconds, no panel" confettiless ref60 "clear+present 60:"
row "main scene, power save" powersave ref60every4 "60 Hz, every 4th:"
row "main scene on 2 cores" main_2core ref60_2core "clear+present 60:"
echo
awk -v a="$(field main 2)" -v b="$(field ref60 2)" 'BEGIN {printf "wake-ups: main scene %.0f/s, reference %.0f/s: %.1fx\n", a, b, (b > 0 ? a / b : 0)}'
awk -v a="$(field main 3)" -v b="$(field ref60 3)" 'BEGIN {printf "memory: main scene %.0f MB, reference %.0f MB: +%.0f MB\n", a, b, a - b}'
echo "the old way of drawing (a 720x1280 target scaled into the window), empty: $(field ref60scaled 1) % of a core"

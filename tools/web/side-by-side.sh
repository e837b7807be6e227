#!/usr/bin/env bash
# The same scene, a full field (the population cap, 30 heroes, prepared as tools/measure-window.sh
# prepares it), played by the desktop build in a window under Xvfb and by the web build in headless
# chromium, with each one's frames measured after a warm-up. Prints a table for docs/web.md.
# Usage: tools/web/side-by-side.sh [NATIVE_BUILD_DIR]   (default build/test, after ./test)
# Settings (environment): SECONDS_PER_RUN (default 10), WARMUP (default 3 s, not counted), RUNS
# (default 1; each build is measured that many times, in turn, a row each),
# SCREENS (the browser's viewports as WIDTHxHEIGHT@DPR; default "720x1280@1 360x740@3": the
# window's own pixels, and a phone's). Each build's last frame is saved beside the web build, as
# build/web/side-by-side-*.png, to be looked at.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/tools/xvfb-session.sh"
build="${1:-$root/build/test}"
game="$build/herofold"
seconds="${SECONDS_PER_RUN:-10}"
warmup="${WARMUP:-3}"
runs="${RUNS:-1}"
screens="${SCREENS:-720x1280@1 360x740@3}"
cap=30  # the first field, plus every barracks and field tent level

require_built side-by-side "$game"
command -v Xvfb >/dev/null || { echo "side-by-side: needs Xvfb (tools/measure-window.sh installs it)" >&2; exit 1; }
site="$("$root/tools/web/build.sh" "$build" | tail -1)"
tests="$root/tools/web/browser-test"
if [[ ! -d "$tests/node_modules/puppeteer-core" ]]; then
  (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error >&2)
fi

start_xvfb

# The full field: a started game whose record holds the population cap in heroes (tools/full_field.py,
# as for tools/measure-window.sh).
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --scene MainScene --seconds 8 --data-dir "$work/full" >/dev/null 2>&1
rm -f "$work/full/herofold.log"
python3 "$root/tools/full_field.py" "$work/full/store.sqlite3" "$cap"

# The desktop build in a 720x1280 window, every presented frame timed (tools/present_clock.c).
cc -O2 -shared -fPIC -o "$work/present_clock.so" "$root/tools/present_clock.c" -ldl
for ((run = 1; run <= runs; ++run)); do
  rm -rf "$work/native" && cp -r "$work/full" "$work/native"
  DISPLAY="$display" SDL_AUDIODRIVER=dummy LD_PRELOAD="$work/present_clock.so" PRESENT_CLOCK_FILE="$work/native-$run.frames" \
    "$game" --data-dir "$work/native" --scene MainScene --seconds "$((warmup + seconds))" \
    --screenshot "$root/build/web/side-by-side-desktop.png" >/dev/null 2>&1
  for screen in $screens; do
    node "$tests/side-by-side.mjs" "$site" "$work/full" "$screen" "$warmup" "$seconds" "$cap" \
      "$root/build/web/side-by-side-web-$screen.png" >"$work/web-$screen-$run.json"
  done
done

python3 - "$work" "$warmup" "$cap" "$runs" $screens <<'PY'
import json, os, statistics, sys
work, warmup, cap, runs, screens = sys.argv[1], float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5:]

def row(label, intervals, cpu_ms, busy, cpu_percent):
    intervals = sorted(intervals)
    p95 = intervals[int(0.95 * (len(intervals) - 1))]
    fps = 1000 * len(intervals) / sum(intervals)
    print(f"| {label} | {fps:.1f} | {statistics.median(intervals):.1f} / {p95:.1f} / {intervals[-1]:.1f} "
          f"| {cpu_ms:.2f} | {busy} | {cpu_percent:.0f} % |")

print(f"Full field ({cap} heroes); load average {os.getloadavg()[0]:.0f} on {os.cpu_count()} cores")
print("| build | fps | frame interval ms: median / 95th / max | the game's CPU ms a frame | "
      "main thread busy ms a frame | CPU of all its processes, % of one core |")
print("|---|---|---|---|---|---|")
for run in range(1, runs + 1):
    # Each line: wall clock (ns), then the monotonic clock, thread CPU and process CPU (s).
    frames = [tuple(map(float, line.split()[1:])) for line in open(f"{work}/native-{run}.frames")]
    frames = [f for f in frames if f[0] - frames[0][0] >= warmup]
    intervals = [1000 * (b[0] - a[0]) for a, b in zip(frames, frames[1:])]
    row("desktop, 720×1280 window (Xvfb, llvmpipe)", intervals,
        1000 * (frames[-1][1] - frames[0][1]) / len(intervals), "–",
        100 * (frames[-1][2] - frames[0][2]) / (frames[-1][0] - frames[0][0]))
    for screen in screens:
        web = json.load(open(f"{work}/web-{screen}-{run}.json"))
        intervals = web["intervals"]
        size, dpr = screen.split("@")
        row(f"web, headless chromium, {size.replace('x', '×')} CSS px × {dpr} (SwiftShader)", intervals,
            web["scriptMs"] / len(intervals), f"{web['taskMs'] / len(intervals):.2f}",
            100 * web["cpuSeconds"] / (sum(intervals) / 1000))
PY

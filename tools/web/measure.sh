#!/usr/bin/env bash
# Measures the web version in headless chromium (tools/web/browser-test/measure.mjs): the first
# frame after navigation, and frames per second on the main scene with a full field (the
# population cap: 30 heroes), at one and at three device pixels per CSS pixel.
# Usage: tools/web/measure.sh [NATIVE_BUILD_DIR]   (default build/test; its herofold writes the save)
# Settings (environment): SITE (a built site; default build/web/site, built when missing),
# RUNS (default 3; each figure is the median), SECONDS_PER_RUN (default 10).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
native="${1:-$root/build/test}"
site="${SITE:-$root/build/web/site}"
[[ -x "$native/herofold" ]] || { echo "measure: $native/herofold is missing; build first (./test)" >&2; exit 1; }
[[ -f "$site/herofold.wasm" ]] || site="$("$root/tools/web/build.sh" "$native" | tail -1)"
tests="$root/tools/web/browser-test"
[[ -d "$tests/node_modules/puppeteer-core" ]] || (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error >&2)

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A game that has found its first hero, then given the full field: every barracks and field tent
# level, and a hero on each place (as tools/measure-window.sh does for the window), its review asked.
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$native/herofold" --headless --scene MainScene --seconds 8 \
  --data-dir "$work/full" >/dev/null 2>&1
python3 - "$work/full/store.sqlite3" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
record = json.loads(db.execute("SELECT value FROM kv WHERE key = 'PERSISTENT_DATA'").fetchone()[0])
cap = 5 + 20 + 5  # the first field, plus every barracks and field tent level
record["TotalImprovement"]["maxUnitCount"] = cap
for profile in record["HeroProfiles"][:6]:
    profile["Found"] = True
record["UnitData"] = [{"Number": i % 6, "Health": 100,
                       "Position": {"x": -2.6 + 0.58 * (i % 10), "y": -3.4 + 0.75 * (i // 10), "z": 0},
                       "RemainAttackTime": 0.1 * (i % 7)} for i in range(cap)]
db.execute("UPDATE kv SET value = ? WHERE key = 'PERSISTENT_DATA'", (json.dumps(record),))
db.execute("INSERT OR REPLACE INTO kv VALUES ('REVIEW', 1)")  # the review sheet, asked at this stage, would cover the field
db.commit()
db.execute("PRAGMA journal_mode=DELETE")  # one file, as the page's storage keeps it
db.close()
PY

for dpr in 1 3; do
  for ((run = 0; run < ${RUNS:-3}; ++run)); do
    DPR=$dpr SECONDS_PER_RUN="${SECONDS_PER_RUN:-10}" node "$tests/measure.mjs" "$site" "$work/full/store.sqlite3"
  done | sort -t' ' -k2 -n | awk -v dpr="$dpr" '{line[NR] = $0} END {print "DPR " dpr ": " line[int((NR + 1) / 2)]}'
done

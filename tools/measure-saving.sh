#!/usr/bin/env bash
# What saving writes per hour of play, in real time: the game plays a full field headless at real
# speed (--speed 1), and after a warm-up the bytes it hands to write() (wchar in /proc/<pid>/io:
# the store's file and log, and the game's own log) and those that reached the disk (write_bytes)
# are read for SECONDS. The field is the content's population cap (30 heroes) or HEROES of them, with
# levels and places as varied as a real game's, so the saved game packs no better than a real one.
# Usage: tools/measure-saving.sh [SECONDS]      HEROES=500, GAME=/path/to/other/herofold
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
warmup=8
heroes="${HEROES:-30}"
game="${GAME:-$root/build/test/herofold}"
[[ -x "$game" ]] || { echo "no game at $game: run ./test first, or set GAME" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

"$game" --headless --scene MainScene --seconds 4 --data-dir "$work" >/dev/null 2>&1
python3 - "$work/store.sqlite3" "$heroes" <<'PY'
import json, random, sqlite3, sys, zlib
path, heroes = sys.argv[1], int(sys.argv[2])
db = sqlite3.connect(path)
stored = db.execute("SELECT value FROM kv WHERE key = 'PERSISTENT_DATA'").fetchone()[0]
# The store packs large values: a BLOB of b"zlib", the text's length (4 bytes), the zlib stream.
record = json.loads(zlib.decompress(stored[8:]) if isinstance(stored, bytes) else stored)
random.seed(1)
record["Gold"] = 10 ** 9
record["TotalImprovement"]["maxUnitCount"] = heroes
for profile in record["HeroProfiles"]:
    profile["Level"] = random.randint(1, 300)
    profile["Found"] = True
record["UnitData"] = [{"Number": random.randrange(len(record["HeroProfiles"])), "Health": 100,
                       "Position": {"x": random.uniform(-2.6, 2.6), "y": random.uniform(-3.4, 0.4), "z": 0},
                       "RemainAttackTime": random.random()} for _ in range(heroes)]
db.execute("UPDATE kv SET value = ? WHERE key = 'PERSISTENT_DATA'", (json.dumps(record),))
db.commit()
PY

io() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/io"; }
"$game" --headless --scene MainScene --speed 1 --seconds $((warmup + seconds + 30)) --data-dir "$work" \
  >/dev/null 2>&1 &
pid=$!
sleep "$warmup"
chars0=$(io "$pid" wchar); disk0=$(io "$pid" write_bytes); start=$(date +%s.%N)
sleep "$seconds"
chars1=$(io "$pid" wchar); disk1=$(io "$pid" write_bytes); end=$(date +%s.%N)
kill "$pid"; wait "$pid" 2>/dev/null || true

python3 - "$work/store.sqlite3" "$heroes" "$((chars1 - chars0))" "$((disk1 - disk0))" "$start" "$end" <<'PY'
import json, sqlite3, sys, zlib
path, heroes, chars, disk, start, end = sys.argv[1], sys.argv[2], *map(float, sys.argv[3:])
db = sqlite3.connect(path)
stored = db.execute("SELECT value FROM kv WHERE key = 'PERSISTENT_DATA'").fetchone()[0]
text = zlib.decompress(stored[8:]) if isinstance(stored, bytes) else stored.encode()
page = db.execute("PRAGMA page_size").fetchone()[0]
hour = 3600 / (end - start)
print(f"{heroes} heroes, record {len(text)} bytes, stored {len(stored)} bytes, pages of {page} bytes")
print(f"written: {chars * hour / 1e6:.1f} MB per hour handed to write(), {disk * hour / 1e6:.1f} MB per hour to the disk")
PY

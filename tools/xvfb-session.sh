# Sourced by the window measurements: checks that the programs they run are built, starts a
# private Xvfb with a scratch folder, both gone when the script exits, makes a returning player's
# saved game and finds the title's Start button.

# require_built NAME BINARY...: stops with NAME's message when one of the binaries is not built.
require_built() {
  local name="$1" binary
  shift
  for binary in "$@"; do
    [[ -x "$binary" ]] || { echo "$name: $binary is missing; build first (./test)" >&2; exit 1; }
  done
}

# require_tools NAME TOOL...: stops with NAME's message when one of the commands is missing.
require_tools() {
  local name="$1" tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$name: $tool is missing (apt-get install xvfb xdotool)" >&2; exit 1; }
  done
}

# start_xvfb: a 720x1280 screen on a free-looking display, as DISPLAY; the scratch folder as $work.
start_xvfb() {
  work="$(mktemp -d)"
  display=":$((90 + RANDOM % 400))"
  Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
  sleep 1
  export DISPLAY="$display"
}

# make_returning_player GAME FOLDER: a saved game in FOLDER that has found its first hero and seen
# the help, so the title's Start goes straight to the field.
make_returning_player() {
  SDL_VIDEODRIVER=dummy "$1" --headless --scene MainScene --seconds 8 --data-dir "$2" >/dev/null 2>&1
  python3 - "$2/store.sqlite3" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO kv VALUES ('FIRST_HELP', 1)")
db.commit()
PY
}

# find_start_button PID: sets window, x and y to the title's Start button in PID's window (the
# 720x1280 reference frame, letterboxed into it).
find_start_button() {
  window=$(xdotool search --sync --pid "$1" | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = (w / 720 < h / 1280) ? w / 720 : h / 1280
    printf "%d %d\n", w / 2, (h - 1280 * s) / 2 + 860 * s }')
}

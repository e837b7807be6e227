# Sourced by the window measurements: checks that the programs they run are built, and starts a
# private Xvfb with a scratch folder, both gone when the script exits.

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

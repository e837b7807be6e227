#!/usr/bin/env bash
# Plays a second of the field in a window (SDL's dummy video driver) and asks for a screenshot at
# the end: the window's last frame must be captured and written, and the game must exit cleanly.
# Usage: window_screenshot.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/herofold" --scene MainScene --seconds 1 --seed 1 \
  --data-dir "$work/data" --screenshot "$work/field.png"
if [[ ! -s "$work/field.png" ]]; then
  echo "The window's last frame was not written"
  cat "$work/data/herofold.log"
  exit 1
fi

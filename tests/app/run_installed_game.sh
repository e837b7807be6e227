#!/usr/bin/env bash
# Installs the game, moves the installed folder elsewhere and plays a few seconds of the field from an
# unrelated working folder: the game must find its content beside itself, not in the build.
# Usage: run_installed_game.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$work/moved/bin/herofold" --headless --scene MainScene --seconds 3 --seed 1 \
  --data-dir "$work/data" --screenshot "$work/field.png"
log="$work/data/herofold.log"
if ! grep -qF "Content folder: $work/moved/share/herofold/content" "$log"; then
  echo "The moved game did not read its own content folder:"
  cat "$log"
  exit 1
fi
if [[ ! -s "$work/field.png" ]]; then
  echo "The moved game drew no field"
  exit 1
fi

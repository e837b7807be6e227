#!/usr/bin/env bash
# Builds the web version into build/web/site (the page, herofold.js/.wasm/.data, the icons and the
# fonts' licence), ready to be served as static files.
# Usage: tools/web/build.sh [NATIVE_BUILD_DIR]  (a native build whose make_web_icons draws the icons;
# build/release is built for it when none is given)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
native="${1:-$root/build/release}"
deps="$("$root/tools/web/build-deps.sh")"
export NODE_PATH=/usr/share/nodejs   # emcc's own tools need acorn from Debian's node modules

if [[ ! -x "$native/make_web_icons" ]]; then
  "$root/tools/setup.sh" "$native" Release -DHEROFOLD_TESTS=OFF -DHEROFOLD_BENCH=OFF >&2
fi
cmake --build "$native" --target make_web_icons >&2

web="$root/build/web"
# Configured every time (seconds): a new set of libraries has a new folder.
emcmake cmake -S "$root" -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEROFOLD_WEB_DEPS="$deps" >/dev/null
cmake --build "$web" --parallel "$(nproc)" --target herofold >&2

site="$web/site"
mkdir -p "$site"
cp "$web"/herofold.js "$web"/herofold.wasm "$web"/herofold.data "$site/"
cp "$root"/tools/web/page/* "$site/"
cp /usr/share/doc/fonts-nanum/copyright "$site/FONTS-LICENSE.txt"
"$native/make_web_icons" "$site"
echo "$site"

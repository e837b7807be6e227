#!/usr/bin/env bash
# Builds the web's test program (cmake/WebTests.cmake: the JSON tests, the number table shared with
# the desktop, the save record's tests) with emcc and runs it under node. Fails when a test fails.
# Usage: tools/web/unit-tests.sh [GTEST_ARGUMENTS...]   (say --gtest_filter=FloatTextTableTest.*)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
deps="$("$root/tools/web/build-deps.sh")"
gtest="$("$root/tools/web/build-googletest.sh")"
export NODE_PATH=/usr/share/nodejs   # emcc's own tools need acorn from Debian's node modules

web="$root/build/web"
# The game's own configuration (tools/web/build.sh) with the test framework named: both share the
# compiled libraries.
emcmake cmake -S "$root" -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEROFOLD_WEB_DEPS="$deps" \
  -DHEROFOLD_WEB_GTEST="$gtest" >/dev/null
cmake --build "$web" --parallel "$(nproc)" --target herofold_web_tests >&2
echo "Web tests (node $(node --version)):"
# This emcc fetches its wasm where node has fetch, which takes no file path.
node --no-experimental-fetch "$web/herofold_web_tests.js" --gtest_brief=1 "$@"

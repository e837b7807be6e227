#!/usr/bin/env bash
# Builds the web version and plays it in Debian's chromium (tools/web/browser-test/smoke.mjs):
# title, Start, merges by touch kept across closing the tab and across a reload. Leaves its
# screenshot in build/web/smoke.png.
# Usage: tools/web/browser-test.sh NATIVE_BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
site="$("$root/tools/web/build.sh" "$1" | tail -1)"
tests="$root/tools/web/browser-test"
if [[ ! -d "$tests/node_modules/puppeteer-core" ]]; then
  (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error >&2)
fi
node "$tests/smoke.mjs" "$site" "$root/build/web/smoke.png"

#!/usr/bin/env bash
# Every test's name must be readable and the same from build to build, so that a failure can be
# found again by name: a parameterised case needs a name of its own, not an index or printed bytes.
# Usage: check_test_names.sh BUILD_DIR
set -euo pipefail
names="$(ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p')"
bad="$(grep -E '#|GetParam|/[0-9]+$' <<<"$names" || true)"
if [[ -n "$bad" ]]; then
  echo "Tests without a readable name (give their table's cases names):"
  echo "$bad"
  exit 1
fi

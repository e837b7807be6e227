#!/usr/bin/env bash
# The content generators must write exactly the committed JSON, so that a hand edit of a generated
# file, or a generator change whose output was not committed, fails here and names the file.
# Usage: check_generated_content.sh SOURCE_ROOT
set -euo pipefail
root="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
python3 "$root/tools/make_content.py" "$out"
python3 "$root/tools/make_price_tables.py" "$out"
status=0
for file in "$out"/*.json; do
  name="$(basename "$file")"
  if ! cmp -s "$file" "$root/content/$name"; then
    echo "content/$name is not what its generator writes (first differences, committed → generated):"
    diff -u "$root/content/$name" "$file" | head -n 20 || true
    status=1
  fi
done
exit "$status"

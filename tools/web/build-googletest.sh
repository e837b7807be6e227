#!/usr/bin/env bash
# Builds GoogleTest and GoogleMock for the web's test programs (tools/web/unit-tests.sh) with emcc,
# from the source Debian's googletest package keeps in /usr/src/googletest, into the cache of the
# web libraries, keyed by the compiler, the package's version and this script.
# Prints the folder of the built libraries (include/ and lib/) on stdout.
set -euo pipefail

source=/usr/src/googletest
versions="$(emcc --version | sed -n 1p) googletest=$(dpkg-query -W -f='${Version}' googletest)"
key="$( (echo "$versions"; cat "${BASH_SOURCE[0]}") | sha256sum | cut -c1-16)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/herofold-web"
prefix="$cache/googletest-$key"
if [[ -f "$prefix/.complete" ]]; then echo "$prefix"; exit 0; fi

echo "Building GoogleTest for the web into $prefix (once per version)" >&2
mkdir -p "$cache"
stage="$(mktemp -d "$cache/work.XXXXXX")"
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/lib"
export NODE_PATH=/usr/share/nodejs   # emcc's own tools need acorn from Debian's node modules
# The same exception setting as the game's web build; no threads there.
flags=(-O2 -std=c++17 -fexceptions -DGTEST_HAS_PTHREAD=0
       -I"$source/googletest/include" -I"$source/googletest" -I"$source/googlemock/include" -I"$source/googlemock")
em++ "${flags[@]}" -c "$source/googletest/src/gtest-all.cc" -o "$stage/gtest-all.o" &
em++ "${flags[@]}" -c "$source/googlemock/src/gmock-all.cc" -o "$stage/gmock-all.o" &
wait -n
wait -n
emar rcs "$stage/lib/libgtest.a" "$stage/gtest-all.o"
emar rcs "$stage/lib/libgmock.a" "$stage/gmock-all.o"
rm "$stage"/*.o
cp -r "$source/googletest/include" "$stage/"
cp -r "$source/googlemock/include/gmock" "$stage/include/"
touch "$stage/.complete"
rm -rf "$prefix" && mv "$stage" "$prefix"
echo "$prefix"

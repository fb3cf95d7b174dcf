#!/usr/bin/env bash
# Builds SDL2 and adplug's OPL emulators for the web from Debian's source packages (fetched by
# setup-web.sh) into build/web-deps/prefix. Does nothing when they are already there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/build/web-deps"
prefix="$deps/prefix"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
jobs="${JOBS:-6}"
mkdir -p "$deps"
# One build at a time: a second run waits for the first and then finds everything built.
exec 9>"$deps/.lock"
flock 9

if [ ! -f "$prefix/lib/libSDL2.a" ]; then
  sdl_src="$(ls -d "$deps"/src/libsdl2-*/ | head -1)"
  echo "Building SDL2 for the web from $(basename "$sdl_src")"
  rm -rf "$deps/sdl2-build"
  emcmake cmake -S "$sdl_src" -B "$deps/sdl2-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >"$deps/sdl2-configure.log"
  cmake --build "$deps/sdl2-build" -j"$jobs" >"$deps/sdl2-build.log"
  cmake --install "$deps/sdl2-build" >/dev/null
fi

if [ ! -f "$prefix/lib/libadplug-opl.a" ]; then
  ad_src="$(ls -d "$deps"/src/adplug-*/ | head -1)src"
  echo "Building adplug's Nuked OPL emulator for the web from $(basename "$(dirname "$ad_src")")"
  # Only the emulator: the Copl interface and CNemuopl over the Nuked core; the players and their
  # file library (libbinio) are not needed.
  obj="$deps/adplug-build"
  rm -rf "$obj" && mkdir -p "$obj" "$prefix/include/adplug" "$prefix/lib"
  em++ -O2 -c "$ad_src/nemuopl.cpp" -o "$obj/nemuopl.o"
  emcc -O2 -c "$ad_src/nukedopl.c" -o "$obj/nukedopl.o"
  emar rcs "$prefix/lib/libadplug-opl.a" "$obj/nemuopl.o" "$obj/nukedopl.o"
  cp "$ad_src/opl.h" "$ad_src/nemuopl.h" "$ad_src/nukedopl.h" "$prefix/include/adplug/"
fi

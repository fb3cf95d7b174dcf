#!/usr/bin/env bash
# Sets up what is missing (Emscripten, Debian's sources of SDL2 and adplug, both built for the web
# once into build/web-deps) and builds the web preset: the page in build/web/page and the simulator
# for node in build/web/apps/velantrix-sim. The page packs the asset files of the native release
# build, so that the browser shows exactly the desktop's pictures.
#   bash scripts/build-web.sh [--test]   (--test also installs the browser the test drives and builds
#                                         the desktop game it compares with)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="${JOBS:-6}"
bash scripts/setup.sh
bash scripts/setup-web.sh "$@"
bash scripts/build-web-deps.sh
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
native=(velantrix-assets)
[ "${1:-}" = "--test" ] && native+=(velantrix)   # the test compares with the desktop game
cmake --build --preset release -j"$jobs" --target "${native[@]}"
export NODE_PATH=/usr/share/nodejs
cmake --preset web -DVELANTRIX_WEB_ASSETS="$root/build/release/assets" >/dev/null
cmake --build --preset web -j"$jobs"

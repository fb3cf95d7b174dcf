#!/usr/bin/env bash
# Sets up what is missing (Emscripten, Debian's sources of SDL2 and adplug, both built for the web
# once into build/web-deps) and builds the web preset: the page in build/web/page and the simulator
# for node in build/web/apps/velantrix-sim.
#   bash scripts/build-web.sh [--test]   (--test also installs the browser the test drives)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/setup-web.sh "$@"
bash scripts/build-web-deps.sh
export NODE_PATH=/usr/share/nodejs
[ -f build/web/build.ninja ] || cmake --preset web >/dev/null
cmake --build --preset web -j"${JOBS:-6}"

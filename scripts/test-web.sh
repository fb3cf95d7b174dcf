#!/usr/bin/env bash
# The browser build's tests: builds the page and the simulator for node (installing Emscripten,
# Chromium and what else is missing), then
#   - plays a game in headless Chromium and compares it with the headless desktop game
#     (tests/web/browser_test.py: the canvas after a load, the saved file, refused imports);
#   - plays three whole games of the simulator under node and compares their final lines with
#     the native simulator's, byte for byte.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
start=$(date +%s)
bash scripts/build-web.sh --test
echo "web: built in $(( $(date +%s) - start )) s"

status=0
native=build/release/apps/velantrix-sim/velantrix-sim
[ -x "$native" ] || cmake --build --preset release -j"${JOBS:-6}" --target velantrix-sim
for seed in 1 2 3; do
  a=$("$native" --seed "$seed" --until-end --quiet)
  b=$(node build/web/apps/velantrix-sim/velantrix-sim.js --seed "$seed" --until-end --quiet)
  if [ "$a" = "$b" ]; then
    echo "web: simulator seed $seed under node: $b"
  else
    echo "web: FAIL simulator seed $seed: native \"$a\", node \"$b\""
    status=1
  fi
done

timeout 900 /usr/bin/python3 tests/web/browser_test.py --page build/web/page \
  --game build/release/apps/velantrix/velantrix --assets build/release/assets \
  --script tests/web/save_load.txt --work build/web/browser-test || status=1
echo "web: done in $(( $(date +%s) - start )) s"
exit $status

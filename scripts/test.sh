#!/usr/bin/env bash
# Builds everything under AddressSanitizer + UndefinedBehaviorSanitizer and runs every test,
# plays the cache sweep in the release build, gives each fuzzer a short run and tests the browser
# build in a real browser.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
# The leak checker ignores the platform libraries' own allocations (SDL, X11, D-Bus, the GL driver).
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
ctest --preset asan
# Whole games with the rules' caches against the same games from the records alone, in the release build.
cmake --preset release >/dev/null
cmake --build --preset release --target velantrix-sim
bash scripts/cache-sweep.sh build/release/apps/velantrix-sim/velantrix-sim
bash scripts/fuzz.sh
# Randomly played human airlines in the release game, with the rules' caches and without.
bash scripts/player-sweep.sh
bash scripts/test-web.sh

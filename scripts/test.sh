#!/usr/bin/env bash
# Builds everything under AddressSanitizer + UndefinedBehaviorSanitizer and runs every test,
# then gives each fuzzer a short run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
# The leak checker ignores the platform libraries' own allocations (SDL, X11, D-Bus, the GL driver).
export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
ctest --preset asan
bash scripts/fuzz.sh
# Randomly played human airlines in the release game, with the rules' caches and without.
bash scripts/player-sweep.sh

#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game in its window.
# Saved games (GAMEA.VLX ... GAMEC.VLX) go into the directory this is started from.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(cd "$root" && bash scripts/setup.sh && cmake --preset release >/dev/null && cmake --build --preset release)
exec "$root/build/release/apps/velantrix/velantrix" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the browser build and serves its page from this machine.
#   bash scripts/play-web.sh [PORT]      (default port 8086; open the address it prints)
# Saved games stay in the browser's own storage; the page's Export and Import buttons move them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
port="${1:-8086}"
bash "$root/scripts/build-web.sh"
page="$root/build/web/page"
echo "Velantrix is served at http://localhost:$port/ (Ctrl+C stops the server)"
cd "$page"
exec python3 -m http.server "$port" --bind 127.0.0.1

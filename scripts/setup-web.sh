#!/usr/bin/env bash
# Installs what the browser build and its test need, and fetches Debian's own sources of SDL2 and
# adplug (Emscripten's download-at-build ports are not used). Does nothing when all is present.
#   bash scripts/setup-web.sh           the build: emscripten, the Debian sources
#   bash scripts/setup-web.sh --test    also the real browser for the test: chromium, its driver, selenium
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
packages=(emscripten node-acorn dpkg-dev python3 cmake ninja-build)
[ "${1:-}" = "--test" ] && packages+=(chromium chromium-driver python3-selenium)
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
updated=0
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  updated=1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Debian's source packages, unpacked once into build/web-deps/src.
src="$root/build/web-deps/src"
mkdir -p "$src"
need=()
ls -d "$src"/libsdl2-*/ >/dev/null 2>&1 || need+=(libsdl2)
ls -d "$src"/adplug-*/ >/dev/null 2>&1 || need+=(adplug)
[ ${#need[@]} -eq 0 ] && exit 0

# A deb-src entry for the archive the machine already installs from.
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  list=/etc/apt/sources.list.d/velantrix-deb-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$list" >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee /etc/apt/sources.list.d/velantrix-deb-src.list >/dev/null
  fi
  updated=0
fi
[ $updated -eq 1 ] || $sudo apt-get update -qq
(cd "$src" && apt-get source -qq --download-only "${need[@]}" && for d in *.dsc; do dpkg-source -x "$d" >/dev/null 2>&1 || true; done)
ls -d "$src"/libsdl2-*/ "$src"/adplug-*/ >/dev/null

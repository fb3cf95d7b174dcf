#!/usr/bin/env bash
# Fails when a library of src/ includes a header of a layer above it, or when SDL
# is included anywhere but the SDL platform. The layers, bottom first:
#   world < finance < core,  world < save,  platform < gfx, music,
#   everything above < kit < screens < ui
set -euo pipefail
cd "$(dirname "$0")/../src"
declare -A allowed=(
  [world]="world"
  [finance]="world finance"
  [core]="world finance core"
  [save]="world save"
  [platform]="platform"
  [platform/headless]="platform platform/headless"
  [platform/sdl]="platform platform/sdl platform/web"
  [platform/web]="platform platform/web"
  [gfx]="platform gfx"
  [music]="platform music"
  [kit]="world finance core save platform gfx music kit"
  [screens]="world finance core save platform gfx music kit screens"
  [ui]="world finance core save platform gfx music kit screens ui"
)
bad=0
while IFS= read -r file; do
  dir=$(dirname "$file")
  [ -n "${allowed[$dir]+x}" ] || { echo "$file: folder $dir is in no layer"; bad=1; continue; }
  while IFS= read -r inc; do
    target=$(dirname "$inc")
    ok=0
    for a in ${allowed[$dir]}; do [ "$target" = "$a" ] && ok=1; done
    if [ $ok -eq 0 ]; then echo "$file: includes \"$inc\", a layer $dir may not use"; bad=1; fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\/[^"]*\)".*/\1/p' "$file")
  if [ "$dir" != platform/sdl ] && grep -q '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' "$file"; then
    echo "$file: includes SDL outside the SDL platform"; bad=1
  fi
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
[ $bad -eq 0 ] && echo "layers: every include points down"
exit $bad

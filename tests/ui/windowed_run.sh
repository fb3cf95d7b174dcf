#!/bin/sh
# The windowed game on a virtual display (xvfb-run): it opens its window, waits on its title screen,
# and ends cleanly, with status 0, when the desktop asks it to (SIGTERM, as when a session ends).
# In the sanitizer build this is the leak check of the windowed game: the platform libraries' own
# allocations are named in scripts/lsan.supp, and the GL driver SDL loads is kept resident until
# the check (a driver unloaded at exit leaves allocations no suppression can name).
#   windowed_run.sh GAME SUPPRESSIONS WORKDIR     (status 77: skipped, no xvfb-run)
game=$1 supp=$2 work=$3
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (Debian package xvfb): skipped"; exit 77; }
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
VX_PRELOAD=
for driver in /usr/lib/*/dri/swrast_dri.so; do
  [ -e "$driver" ] && VX_PRELOAD=$driver
done
export VX_PRELOAD ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
xvfb-run -a sh -c 'echo $$ > pid; LD_PRELOAD="$VX_PRELOAD" exec "$0" --save-dir saves' "$game" >out.txt 2>&1 &
runner=$!
i=0
while [ ! -s pid ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
sleep 4
kill -TERM "$(cat pid)"
wait $runner
status=$?
cat out.txt
[ $status -eq 0 ] || { echo "the windowed game ended with status $status"; exit 1; }
[ -d saves ] || { echo "no save directory made"; exit 1; }
echo "the windowed game ended cleanly"

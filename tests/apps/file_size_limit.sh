#!/bin/sh
# file_size_limit.sh SIM GAME ASSETS WORK: under a file-size limit smaller than a saved game, a save
# by either program fails as on a full disk: the program reports it and goes on (it is not ended by
# the limit's signal), the old file stays as it was and no temporary file is left.
set -u
sim=$1 game=$2 assets=$3 work=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }
only_the_slot() {
    left=$(ls -A | grep -v -x -e GAMEA.VLX -e old.vlx -e save.txt -e shots -e err)
    [ -z "$left" ] || fail "$1 left: $left"
}

"$sim" --players oooo --months 0 --save GAMEA.VLX >/dev/null || fail "the first save"
cp GAMEA.VLX old.vlx
# 40 blocks: 20 or 40 KB, whichever the shell counts in; a saved game has 55,043 bytes
( ulimit -f 40; exec "$sim" --players oooo --months 1 --save GAMEA.VLX ) >/dev/null 2>err
status=$?
cat err
[ "$status" -eq 2 ] || fail "velantrix-sim ended with status $status, expected 2"
grep -q "^velantrix-sim: --save: cannot write .*File too large" err || fail "velantrix-sim did not say why"
cmp -s GAMEA.VLX old.vlx || fail "velantrix-sim changed the old save"
only_the_slot velantrix-sim

# The game: slot A from the game menu, confirmed; the failure box shows and the game goes on.
printf 'key 3\nenter\nenter\nenter\nkey 4\nkey y\nwait 30\nshot failed\n' > save.txt
( ulimit -f 40; exec "$game" --headless --script save.txt --shots shots --seed 2 --assets "$assets" --no-autosave ) 2>err
status=$?
cat err
[ "$status" -eq 0 ] || fail "velantrix ended with status $status, expected 0"
[ -f shots/failed.png ] || fail "velantrix did not go on after the failed save"
cmp -s GAMEA.VLX old.vlx || fail "velantrix changed the old save"
only_the_slot velantrix
echo "both saves failed as on a full disk; the old file is whole and nothing is left"

#!/bin/sh
# check_every_asset.sh GAME ASSETS WORK: velantrix --check-assets finds every file of the build's
# asset directory: with all of them there it reads each (as many as the directory holds) and exits
# with status 0; with any one of them missing, each in turn, it names that one and exits with 1.
set -u
game=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work/assets" "$work/away" || exit 1
cp "$assets"/* "$work/assets/" || exit 1
cd "$work" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }

count=$(ls assets | wc -l)
[ "$count" -gt 100 ] || fail "only $count files in $assets"
out=$("$game" --check-assets --assets assets 2>&1)
status=$?
echo "$out"
[ "$status" -eq 0 ] || fail "all files there: status $status"
[ "$out" = "velantrix: all $count files are there and whole" ] || fail "all files there: the game does not read all $count"

checked=0
for f in $(ls assets); do
    mv "assets/$f" away/
    "$game" --check-assets --assets assets >out 2>err
    status=$?
    mv "away/$f" assets/
    [ "$status" -eq 1 ] || fail "$f missing: status $status"
    grep -qxF "velantrix: cannot find \"$f\"; looked in: assets" err || fail "$f missing: not named: $(cat err)"
    grep -qxF "velantrix: 1 of the $count files cannot be used: 1 missing or unreadable, 0 damaged" err ||
        fail "$f missing: $(cat err)"
    [ "$(wc -l < err)" -eq 2 ] || fail "$f missing: more than that file named: $(cat err)"
    [ ! -s out ] || fail "$f missing: $(cat out)"
    checked=$((checked + 1))
done
echo "each of the $checked files, missing, was named"

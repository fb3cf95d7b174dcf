#!/bin/sh
# damaged_assets.sh GAME ASSETS WORK: a damaged file of each kind (a picture, a scene's sheet, a
# resident sheet, a font, a tune, the version file) is named with what is wrong with it by
# --check-assets (status 1), and the game itself, meeting a damaged picture, names it on standard
# error, prompts for it, plays on and exits with status 1.
set -u
game=$1 assets=$2 work=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
cd "$work" || exit 1
fail() { echo "FAIL: $*" >&2; exit 1; }

# damage FILE HOW: HOW is "empty", "cut N" (the first N bytes) or "text"
check() {
    file=$1 how=$2 says=$3
    rm -rf assets && mkdir assets && cp "$assets"/* assets/ || exit 1
    case $how in
    empty) : > "assets/$file" ;;
    cut\ *) head -c "${how#cut }" "$assets/$file" > "assets/$file" ;;
    text) echo "a tune" > "assets/$file" ;;
    esac
    "$game" --check-assets --assets assets >out 2>err
    status=$?
    [ "$status" -eq 1 ] || fail "$file ($how): status $status"
    grep -qF "velantrix: cannot use \"assets/$file\": $says" err || fail "$file ($how): $(cat err)"
    grep -qF "cannot be used: 0 missing or unreadable, 1 damaged" err || fail "$file ($how): $(cat err)"
    echo "$file ($how): $(head -n 1 err)"
}
check worldma2.squ empty "the picture is empty"
check 747.squ "cut 3000" "the picture decodes to "
check vlxt.ega "cut 1000" "the sheet holds 3 of its 18 frames of 32 rows (1000 of 5760 bytes)"
check cargoff2.ega "cut 30400" "the sheet holds 95 of its 96 frames of 32 rows"
check usapane2.ega "cut 14079" "the sheet holds 87 of its 88 frames of 16 rows (14079 of 14080 bytes)"
check comfort.ega "cut 6000" "the sheet holds 18 of its 20 frames of 32 rows"
check fontw8s.ega "cut 800" "the sheet holds 10 of its 91 glyphs of 8 rows (800 of 7280 bytes)"
check font22.ega "cut 12979" "the sheet holds 58 of its 59 glyphs of 22 rows"
check vlx1.mdi text "the tune is not a Standard MIDI File (no MThd header)"
check vlx3.mid "cut 500" "the tune is cut off: track"
check version.vlx "cut 2" "the file holds 2 of its 4 bytes"

# The game: the world map, damaged, met when the game starts; three prompts, then the game goes on.
rm -rf assets && mkdir assets && cp "$assets"/* assets/ && : > assets/worldma2.squ
printf 'key 3\nenter\nenter\nenter\nshot prompt\nenter\nenter\nenter\nshot map\n' > play.txt
"$game" --headless --script play.txt --shots shots --seed 1 --assets assets --no-autosave 2>err
status=$?
cat err
[ "$status" -eq 1 ] || fail "the game with a damaged map: status $status"
grep -qxF "velantrix: cannot use \"assets/worldma2.squ\": the picture is empty" err || fail "the map not named"
grep -qxF "velantrix: the game ran with 1 damaged file (see above)" err || fail "no summary"
[ -f shots/prompt.png ] && [ -f shots/map.png ] || fail "the game did not go on"
cmp -s shots/prompt.png shots/map.png && fail "the prompt did not end"
echo "the game named the damaged map, prompted for it and played on"

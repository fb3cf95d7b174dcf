#!/usr/bin/env bash
# Captures the introduction, the three landing-rights notices, the fuel price,
# a new aircraft type, the yearly newspaper and both papers that end a game,
# by playing the headless game from scripts. Writes PNG files into OUTDIR:
#   intro_001 ... intro_200   the introduction, a shot every 25 frames
#   site_1 ... site_3         rights granted at a medium, a small and a large site
#   newspaper_1946            the paper that closes 1946 (row 0)
#   year_end_N                what follows at that year end (the DC-6 is announced)
#   end_of_1985_N             the fuel price notice, then the paper of the retiring chairman
#   end_shut_down_N           the paper of the airline the bank shut down
#   cargo_office_a, _b        the cargo jobs with the clerk at work
#   empty_account_N           the empty account and the bank manager's scene
#   bash scripts/capture-announcements.sh [OUTDIR]   (default build/dev/captures)
# Uses the dev build: cmake --preset dev && cmake --build --preset dev
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/dev/captures}
game=$root/build/dev/apps/velantrix/velantrix
sim=$root/build/dev/apps/velantrix-sim/velantrix-sim
assets=$root/build/dev/assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

play() {  # play SCRIPT-FILE: the game in the work folder, where it finds GAMEA.VLX
  (cd "$work" && "$game" --headless --script "$1" --shots "$out" --seed 1 --assets "$assets")
}

# ---- the introduction, waited out page by page: a shot every 25 frames ----
{
  echo "key 3"
  for n in $(seq -w 1 200); do echo "wait 25"; echo "shot intro_$n"; done
  echo "quit"
} > "$work/intro.txt"
play "$work/intro.txt"

# ---- a game of November 1946 in which airline 1 (human) is about to be granted
# rights at one site of each size, and the announcements of two month ends ----
"$sim" --seed 1 --players hccc --months 1 --quiet --save "$work/GAMEA.VLX" > /dev/null
python3 - "$work/GAMEA.VLX" <<'PY'
import sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
SITE, RECORD, RATING, RIGHTS = 528, 25, 18, 19
picked = {}
for k in range(1, 128):
    rating = data[SITE + RECORD * k + RATING]
    if rating in (1, 2, 3) and rating not in picked and data[SITE + RECORD * k + RIGHTS] == 0:
        picked[rating] = k
for k in picked.values():
    data[SITE + RECORD * k + RIGHTS] = 2  # granted at the next month end
open(path, 'wb').write(data)
PY
{
  echo "key 3"; echo "enter"; echo "enter"; echo "enter"
  echo "key 1"; echo "key y"; echo "wait 200"   # load GAMEA.VLX from the game menu
  echo "key space"; echo "key x"; echo "key z"  # close the menu; the developer keys
  echo "key 8"                                  # the month end: three sites granted
  for n in 1 2 3; do
    echo "wait 400"; echo "shot site_$n"; echo "key q"   # q ends a notice and does nothing on the map
  done
  echo "wait 100"; echo "key 8"                 # December: the year end
  echo "wait 230"; echo "shot newspaper_1946"
  for n in 1 2 3 4 5 6; do
    echo "wait 300"; echo "shot year_end_$n"; echo "key q"
  done
  echo "quit"
} > "$work/months.txt"
play "$work/months.txt"

# ---- December 1985: with seed 1 the fuel price moves at this month end (the
# first shots), then the year 1986 ends the game and the chairman retires ----
{
  echo "key 3"; echo "enter"; echo "enter"; echo "enter"
  echo "key space"; echo "key x"; echo "key z"
  for n in $(seq 1 39); do echo "key y"; done
  echo "key t"; echo "key t"; echo "key 8"
  for n in 1 2 3 4 5 6 7 8; do echo "wait 150"; echo "shot end_of_1985_$n"; done
  echo "quit"
} > "$work/win.txt"
play "$work/win.txt"

# ---- the bank shuts the only human airline down ----
"$sim" --seed 1 --players hccc --months 1 --quiet --save "$work/GAMEA.VLX" > /dev/null
python3 - "$work/GAMEA.VLX" <<'PY'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
DEBT, TERM, BANK, TROUBLES = 20852, 20900, 20924, 20972
struct.pack_into('<i', data, BANK, -1000000)     # an empty account ...
struct.pack_into('<i', data, DEBT, 90000000)     # ... far beyond what the airline is worth ...
struct.pack_into('<h', data, TERM, 10)           # (a loan runs for a term of years)
struct.pack_into('<i', data, TROUBLES, 3)        # ... after three warnings this month
open(path, 'wb').write(data)
PY
{
  echo "key 3"; echo "enter"; echo "enter"; echo "enter"
  echo "key 1"; echo "key y"; echo "wait 200"   # load GAMEA.VLX from the game menu
  echo "key space"; echo "key x"; echo "key z"; echo "key 8"
  for n in 1 2 3 4 5 6; do echo "wait 100"; echo "shot end_shut_down_$n"; echo "key q"; done
  echo "quit"
} > "$work/fail.txt"
play "$work/fail.txt"
# ---- the cargo office and an empty bank account that the bank agrees to top up ----
"$sim" --seed 1 --players hccc --months 1 --quiet --save "$work/GAMEA.VLX" > /dev/null
python3 - "$work/GAMEA.VLX" <<'PY'
import struct, sys
path = sys.argv[1]
data = bytearray(open(path, 'rb').read())
struct.pack_into('<i', data, 20924, -20000)      # the bank balance of airline 1, just below nothing
open(path, 'wb').write(data)
PY
{
  echo "key 3"; echo "enter"; echo "enter"; echo "enter"
  echo "key 1"; echo "key y"; echo "wait 200"
  echo "key space"; echo "key c"; echo "key j"   # Cargo, Jobs
  echo "wait 80"; echo "shot cargo_office_a"; echo "wait 9"; echo "shot cargo_office_b"; echo "key q"
  echo "wait 20"; echo "key space"; echo "key x"; echo "key z"; echo "key 8"
  for n in 1 2 3 4; do echo "wait 100"; echo "shot empty_account_$n"; echo "key q"; done
  echo "quit"
} > "$work/office.txt"
play "$work/office.txt"
echo "captures in $out"

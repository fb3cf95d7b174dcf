#!/usr/bin/env bash
# Captures the money screens by playing the headless game from scripts. Writes
# PNG files into OUTDIR:
#   statement, graph_month, graph_year, graph_worth, graph_fleet
#   wages, advert, quantity, advert_budget, slogan, research, comfort
#   loan, loan_added, loan_repaid   three DC-4s bought first, as the bank's security
#   stocks_sell, sell_quantity, sell_confirm, sold, stocks_buy, buy_confirm, bought, takeover
#   research_refused                 the price box of a bank too small for the report
#   empty_account_N                  the bank's verdict and the manager's scene
#   investors_N                      a closing with tax paid: the statement and the wise investors
#   year_end_N                       the awards, the four statements, the verdict of 1946
#   end_of_game_N                    the statements, the two charts and the awards of 1986
#   bash scripts/capture-money.sh [OUTDIR]   (default build/dev/captures/money)
# Uses the dev build: cmake --preset dev && cmake --build --preset dev
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/dev/captures/money}
game=$root/build/dev/apps/velantrix/velantrix
sim=$root/build/dev/apps/velantrix-sim/velantrix-sim
assets=$root/build/dev/assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

play() {  # play SCRIPT-FILE: the game in the work folder, where it finds GAMEA.VLX
  (cd "$work" && "$game" --headless --script "$1" --shots "$out" --seed 1 --assets "$assets")
}
start() { echo "key 3"; echo "enter"; echo "enter"; echo "enter"; }  # title, introduction
load_a() { start; echo "key 1"; echo "key y"; echo "wait 200"; echo "key space"; }

# ---- Finances: the statement, the charts, pay, advertising, research; Planes: comfort ----
{
  start; echo "key space"; echo "wait 5"
  echo "key f"; echo "key b"; echo "shot statement"; echo "key space"
  echo "key m"; echo "shot graph_month"; echo "key space"
  echo "key y"; echo "shot graph_year"; echo "key space"
  echo "key v"; echo "shot graph_worth"; echo "key space"
  echo "key f"; echo "shot graph_fleet"; echo "key space"
  echo "key w"; echo "key i"; echo "shot wages"; echo "key o"
  echo "key a"; echo "shot advert"; echo "key a"
  for d in 2 5 0 0 0; do echo "key $d"; done
  echo "shot quantity"; echo "enter"; echo "shot advert_budget"
  echo "key s"; echo "key V"; echo "key X"; echo "right"; echo "shot slogan"; echo "enter"
  echo "key r"; echo "shot research"; echo "key space"; echo "key space"
  echo "key p"; echo "key c"; echo "key 1"; echo "key 2"; echo "key 8"; echo "shot comfort"; echo "key o"
  echo "quit"
} > "$work/finances.txt"
play "$work/finances.txt"

# ---- the bank's loan, with three DC-4s (480,000) as security ----
{
  start; echo "key space"; echo "key x"; echo "key z"; echo "key 9"  # the developer keys: 10,000,000
  echo "key p"
  for n in 1 2 3; do echo "key b"; echo "key n"; echo "key b"; echo "key o"; echo "key e"; done
  echo "key space"; echo "key b"; echo "key l"; echo "wait 20"; echo "shot loan"
  echo "key a"; echo "key a"; echo "key i"; echo "shot loan_added"
  echo "key s"; echo "shot loan_repaid"; echo "key o"
  echo "quit"
} > "$work/loan.txt"
play "$work/loan.txt"

# ---- the stock market: own shares sold to the market and bought back, then a takeover ----
{
  start; echo "key space"; echo "wait 5"
  echo "key b"; echo "key s"; echo "shot stocks_sell"
  echo "key a"; echo "key 5"; echo "key 0"; echo "shot sell_quantity"; echo "enter"
  echo "shot sell_confirm"; echo "key y"; echo "wait 20"; echo "shot sold"; echo "wait 250"
  echo "key b"; echo "shot stocks_buy"
  echo "key a"; echo "key 2"; echo "key 0"; echo "enter"; echo "shot buy_confirm"; echo "key y"; echo "shot bought"
  echo "key s"; echo "key a"; echo "key 9"; echo "key 0"; echo "enter"; echo "key y"; echo "wait 250"
  echo "key e"; echo "wait 20"; echo "shot takeover"
  echo "quit"
} > "$work/stocks.txt"
play "$work/stocks.txt"

# ---- research refused, and an empty account the bank tops up ----
"$sim" --seed 1 --players hccc --months 1 --quiet --save "$work/GAMEA.VLX" > /dev/null
python3 - "$work/GAMEA.VLX" 5000 <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], 'rb').read())
struct.pack_into('<i', data, 20924, int(sys.argv[2]))  # the bank balance of airline 1
open(sys.argv[1], 'wb').write(data)
PY
{
  load_a; echo "key f"; echo "key r"; echo "wait 20"; echo "shot research_refused"
  echo "wait 200"; echo "key space"
  echo "quit"
} > "$work/research.txt"
play "$work/research.txt"
python3 - "$work/GAMEA.VLX" -20000 <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], 'rb').read())
struct.pack_into('<i', data, 20924, int(sys.argv[2]))
open(sys.argv[1], 'wb').write(data)
PY
{
  load_a; echo "key x"; echo "key z"; echo "key 8"  # the month end charges the account
  for n in 1 2 3 4; do echo "wait 60"; echo "shot empty_account_$n"; done
  echo "key q"; echo "wait 20"; echo "shot empty_account_after"
  echo "quit"
} > "$work/empty.txt"
play "$work/empty.txt"

# ---- a closing with tax paid, whose company half belongs to others: the wise investors ----
python3 - "$work/GAMEA.VLX" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], 'rb').read())
INC_FIRST, BANK, SHARES_OWNED, PUBLIC_SHARES = 18932, 20924, 54767, 55027
struct.pack_into('<i', data, INC_FIRST, 1000000)      # airline 1 earned a million in 1946
struct.pack_into('<i', data, BANK, 2000000)
struct.pack_into('<i', data, SHARES_OWNED + 16, 30)   # TGI holds 30 of its shares
struct.pack_into('<i', data, SHARES_OWNED + 32, 20)   # INT 20
struct.pack_into('<i', data, PUBLIC_SHARES, 50)       # the market 50: 100 of 200 are its own
open(sys.argv[1], 'wb').write(data)
PY
{
  load_a; echo "key x"; echo "key z"; echo "key t"; echo "key 8"  # December, then the year end
  for n in 1 2 3 4 5; do echo "wait 30"; echo "shot investors_$n"; echo "key q"; done
  echo "quit"
} > "$work/investors.txt"
play "$work/investors.txt"

# ---- the year end of 1946 and the end of the game in 1986 ----
{
  start; echo "key space"; echo "key x"; echo "key z"; echo "key t"; echo "key t"; echo "key 8"
  for n in 1 2 3 4 5 6 7 8; do echo "wait 30"; echo "shot year_end_$n"; echo "key q"; done
  echo "quit"
} > "$work/year_end.txt"
play "$work/year_end.txt"
{
  start; echo "key space"; echo "key x"; echo "key z"
  for n in $(seq 39); do echo "key y"; done
  echo "key t"; echo "key t"; echo "key 8"
  for n in 1 2 3 4 5 6 7 8 9; do echo "wait 30"; echo "shot end_of_game_$n"; echo "key q"; done
  echo "quit"
} > "$work/end.txt"
play "$work/end.txt"
echo "captures in $out"

#!/usr/bin/env bash
# What a whole headless game costs, for two builds of the simulator side by side:
# instructions (callgrind, exact and repeatable) and CPU seconds (median of 5 paired
# runs, farm-bench) for seeds 1-3 at each speed, four computer airlines.
#   bash scripts/measure-game-cost.sh NEW_SIM OLD_SIM
# Prints one line per run: seed, speed, instructions new / old, CPU new / old, ratio.
# Not part of the tests: it takes a few minutes and wants a quiet machine. PIN=N runs the timed
# games on processor N only, which steadies the figures on a shared machine.
set -euo pipefail
new=${1:?usage: measure-game-cost.sh NEW_SIM OLD_SIM}
old=${2:?usage: measure-game-cost.sh NEW_SIM OLD_SIM}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

instructions() {  # file of a callgrind run -> its instruction count
    grep -m1 '^summary:' "$1" | awk '{print $2}'
}

for seed in 1 2 3; do
    for speed in slow normal fast turbo; do
        for build in new old; do
            bin=$new; [ "$build" = old ] && bin=$old
            valgrind --tool=callgrind --callgrind-out-file="$out/$build-$seed-$speed" \
                "$bin" --seed "$seed" --speed "$speed" --until-end --quiet >/dev/null 2>&1 &
        done
    done
done
wait

printf '%-4s %-6s %14s %14s %8s %8s %6s\n' seed speed instr-new instr-old cpu-new cpu-old ratio
for seed in 1 2 3; do
    for speed in slow normal fast turbo; do
        cpu=$(farm-bench -n 5 ${PIN:+--pin "$PIN"} --timeout 300 --vs "$old --seed $seed --speed $speed --until-end --quiet" -- \
              "$new" --seed "$seed" --speed "$speed" --until-end --quiet 2>&1)
        a=$(echo "$cpu" | awk '/^A cpu s/ {print $5}')
        b=$(echo "$cpu" | awk '/^B cpu s/ {print $5}')
        r=$(echo "$cpu" | awk '/^A\/B cpu/ {print $4}')
        printf '%-4s %-6s %14s %14s %8s %8s %6s\n' "$seed" "$speed" \
            "$(instructions "$out/new-$seed-$speed")" "$(instructions "$out/old-$seed-$speed")" "$a" "$b" "$r"
    done
done

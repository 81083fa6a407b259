#!/usr/bin/env bash
# level_off.sh PLAYTEST [ROUNDS] [CASTS]: casts, then restarts, ROUNDS times. After the first rounds the count of
# live objects at the main screen must not grow, and the memory must stay within a tenth of what it was.
set -euo pipefail
playtest=$1 rounds=${2:-4} casts=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo "await MainUI"
  for _ in $(seq "$rounds"); do printf 'cast %s\nrestart\nawait MainUI\nwait 2\nstate\n' "$casts"; done
} >"$work/script"
"$playtest" --seed 3 "$work/script" >"$work/out" 2>"$work/log" || {
  tail -n 20 "$work/log" >&2
  exit 1
}
mapfile -t objects < <(grep -o '"objects":[0-9]\+' "$work/out" | tr -dc '0-9\n')
mapfile -t memory < <(grep -o '"memory":[0-9]\+' "$work/out" | tr -dc '0-9\n')
echo "live objects after each restart: ${objects[*]}"
echo "memory (KiB) after each restart: ${memory[*]}"
# The first rounds still fill caches and pools. The fish in the pond are drawn afresh at each start, so their
# count varies a little.
settled=$((rounds / 2)) most=0
for ((round = 0; round < settled; round++)); do ((objects[round] > most)) && most=${objects[round]}; done
for ((round = settled; round < rounds; round++)); do
  if ((objects[round] * 100 > most * 102)); then
    echo "round $((round + 1)): ${objects[round]} live objects, at most $most before" >&2
    exit 1
  fi
  if ((memory[round] * 10 > memory[settled - 1] * 11)); then
    echo "round $((round + 1)): ${memory[round]} KiB, ${memory[settled - 1]} KiB before" >&2
    exit 1
  fi
done
echo "$rounds rounds of $casts casts and a restart: it levels off"

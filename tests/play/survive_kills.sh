#!/usr/bin/env bash
# survive_kills.sh PLAYTEST [ROUNDS]: kills the game and its server at random moments. It must always start again,
# with no fewer coins than it had five seconds of play before the kill.
set -euo pipefail
playtest=$1 rounds=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RANDOM=1

# Coins only ever grow here, and each `state` comes once they have had five seconds to be saved.
{
  echo "await MainUI"
  for _ in $(seq 500); do printf 'cast\nwait 5.2\nstate\n'; done
} >"$work/casts"
coins() { grep -o '"coin":[0-9]\+' | tail -1 | tr -dc 0-9; }

for round in $(seq "$rounds"); do
  "$playtest" --data-dir "$work/data" --seed "$round" "$work/casts" >"$work/out" &
  # Every third kill falls into the start itself.
  if ((round % 3)); then
    until grep -qs coin "$work/out"; do
      kill -0 $!
      sleep 0.02
    done
  fi
  sleep "0.$((RANDOM % 5))$((RANDOM % 10))"
  kill -KILL $!
  wait $! 2>/dev/null || true
  before=$(coins <"$work/out" || true)
  after=$(printf 'await MainUI\nstate\n' | "$playtest" --data-dir "$work/data" - | coins)
  if ((after < ${before:-0} || after < ${kept:-0})); then
    echo "round $round: ${before:-$kept} coins before the kill, $after after it" >&2
    exit 1
  fi
  kept=$after
  : >"$work/out"
done
echo "$rounds kills survived, with $kept coins"

#!/usr/bin/env bash
# monkey_seeds.sh PLAYTEST [SEEDS] [TOUCHES] [FIRST]: random touches on each seed from FIRST (1) on, with the
# shipped switches and with all on. After every few hundred the player goes back to the main screen by taps alone,
# which must always be possible, and no error may be logged. With all switches on, the screens that have no button
# of their own take turns to open before the touches.
set -euo pipefail
playtest=$1 seeds=${2:-2} touches=${3:-500} first=${4:-1}
every=250
buttonless=(10059 10003 10027) # the PayPal trial, the check-in and the tasks
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for switches in shipped all; do
  {
    echo "await MainUI"
    for ((done = 0, block = 0; done < touches; done += every, block++)); do
      [ "$switches" = all ] && echo "send ui ${buttonless[block % ${#buttonless[@]}]}"
      echo "monkey $((touches - done < every ? touches - done : every))"
      echo "leave"
    done
    echo "restart"
    echo "await MainUI"
    echo "leave"
    echo "expect-errors 0"
  } >"$work/$switches"
done
all=(--switch CheckInUI=on --switch TaskAchievementUI=on --switch PayPalTrialUI=on)
for seed in $(seq "$first" $((first + seeds - 1))); do
  for switches in shipped all; do
    options=(--seed "$seed")
    [ "$switches" = all ] && options+=("${all[@]}")
    if ! "$playtest" "${options[@]}" "$work/$switches" 2>"$work/log"; then
      tail -n 20 "$work/log" >&2
      echo "seed $seed, $switches switches: failed" >&2
      exit 1
    fi
  done
done
echo "$seeds seeds x 2 switch sets x $touches touches: always back to the main screen, no error"

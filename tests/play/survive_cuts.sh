#!/usr/bin/env bash
# survive_cuts.sh PLAYTEST [CUTS]: at random moments of play, cuts the link, stops the server for a while or makes it
# fall silent. The game must always reconnect. Once it has, and has had five seconds to save, the server must hold
# all that the player has (what a new start reads back is what the game had), and have paid every diamond that the
# game asked for, once.
set -euo pipefail
playtest=$1 cuts=${2:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RANDOM=2
pick() { echo $((RANDOM % $1)); }
fraction() { echo "$(pick "$1").$(pick 10)"; }
credit() { grep -o '"credit":[0-9]\+' | head -1 | tr -dc 0-9; }

moments=(idle descent reeling result flight)
cuts_kind=(drop stop silent)
asked=0
declare -A tally
for cut in $(seq "$cuts"); do
  moment=${moments[$(pick ${#moments[@]})]} kind=${cuts_kind[cut % ${#cuts_kind[@]}]}
  tally[$kind]=$((${tally[$kind]:-0} + 1)) tally[$moment]=$((${tally[$moment]:-0} + 1))
  {
    echo "await MainUI"
    [ -f "$work/kept" ] && echo "expect-kept $work/kept"
    echo "state"
    # Every other round, every fish pays diamonds.
    ((cut % 2)) && echo "stock 10009"
    case $moment in
      idle) echo "wait $(fraction 7)" ;;
      descent) printf 'tap MainUI/com_tap\nwait %s\n' "$(fraction 3)" ;;
      reeling) printf 'tap MainUI/com_tap\nwait 2.5\ndrag 120 500 600 500 %s\n' "$(fraction 3)" ;;
      result) echo "cast-until FishResultUI" ;;
      flight) printf 'cast-until FishResultUI\nawait FishResultUI/btn_collect\nwait 0.4\ntap FishResultUI/btn_collect\nwait 0.%s\n' "$(pick 10)" ;;
    esac
    case $kind in
      drop) echo "server drop" ;;
      stop) printf 'server stop\nwait %s\nserver start\n' "$(fraction 20)" ;;
      silent) printf 'server silent\nwait %s\nserver start\n' "$(fraction 30)" ;;
    esac
    echo "wait 1" # for the game to notice
    echo "leave"
    echo 'await-state link "LoginSuccess" 120'
    echo "cast"
    echo "wait 6"
    echo "keep $work/kept"
    # The save that quitting sends must not count.
    echo "server stop"
  } >"$work/script"
  if ! "$playtest" --data-dir "$work/data" --seed "$cut" "$work/script" >"$work/out" 2>"$work/log"; then
    tail -n 20 "$work/log" >&2
    echo "cut $cut ($kind while $moment): failed" >&2
    exit 1
  fi
  [ -n "${first:-}" ] || first=$(credit <"$work/out")
  # Every diamond that a fish shows or a reward grants is asked for once, whether or not the link takes it then.
  for change in $(grep -a -h -o '\[PreferencesMgr\]SaveCredit: -\?[0-9]\+' "$work/data"/Log/*.log | tr -dc '0-9\n-'); do
    asked=$((asked + change))
  done
done

printf 'await MainUI\nexpect-kept %s\nstate\n' "$work/kept" >"$work/script"
"$playtest" --data-dir "$work/data" "$work/script" >"$work/out" 2>"$work/log" || {
  tail -n 20 "$work/log" >&2
  exit 1
}
paid=$(($(credit <"$work/out") - first))
if ((paid != asked)); then
  echo "the server paid $paid diamonds, but the game asked for $asked" >&2
  exit 1
fi
summary=$(for name in "${cuts_kind[@]}" "${moments[@]}"; do printf '%s %s, ' "$name" "${tally[$name]:-0}"; done)
echo "$cuts cuts survived (${summary%, }): every save kept, $paid diamonds paid of $asked asked for"

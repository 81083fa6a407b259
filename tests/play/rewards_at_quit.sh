#!/usr/bin/env bash
# rewards_at_quit.sh PLAYTEST: quits while diamonds are due but not yet paid. The next start must pay them, and
# the one after it must not pay them again.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

credit() { grep -o '"credit":[0-9]\+' | tail -1 | tr -dc 0-9; }
expect_credit() {
  local data=$1 wanted=$2 found
  for start in next later; do
    found=$(printf 'await MainUI\nwait 2\nstate\n' | "$playtest" --data-dir "$work/$data" - | credit)
    if [[ $found != "$wanted" ]]; then
      echo "$data: $found diamonds at the $start start, where $wanted are due" >&2
      exit 1
    fi
  done
}

# Four diamond angelfish of 50, caught while the server is away; the game quits on the result screen.
"$playtest" --data-dir "$work/catch" - <<'EOF'
await MainUI
wait 1
chance mermaid 0
stock 10009
tap MainUI/com_tap
await PullUI
server stop
reel
await FishResultUI/btn_collect
EOF
expect_credit catch 200

# A task's tier of 80, claimed; the game quits while its congratulation is up.
"$playtest" --data-dir "$work/task" --switch TaskAchievementUI=on - <<'EOF'
await MainUI
wait 1
set daily {"Have_N_share": 2}
send ui 10027
tap TaskAchievenmentUI/list_taskTreeList/0/list_taskList/0/btn_claim
await CommonCongratulationUI/btn_get
EOF
expect_credit task 80

echo "the diamonds came once after each quit"

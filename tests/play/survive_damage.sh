#!/usr/bin/env bash
# survive_damage.sh PLAYTEST: damages each file of a played data folder in turn, fills the disk during play and
# before it, and makes the folder read-only. Each time the game recovers with nothing saved lost, or stops with a
# clear line; and a damaged database of the players is never replaced.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

fail() {
  echo "$1" >&2
  [ -f "$work/log" ] && tail -n 20 "$work/log" >&2
  exit 1
}
# play NAME FOLDER [PLAYTEST...] < SCRIPT
play() {
  local name=$1 folder=$2
  shift 2
  # Through a pipe, which a full disk does not stop.
  "${@:-$playtest}" --data-dir "$folder" - 2>&1 >"$work/out" | cat >"$work/log" || fail "$name: the game failed"
}
expect_log() { grep -q "$2" "$work/log" || fail "$1: no line says \"$2\""; }

printf 'await MainUI\ncast 3\nwait 6\nkeep %s\n' "$work/kept" | play "first play" "$work/played"

# Each of these the game puts right by itself; the save and the balances are on the server.
damage() { # FILE HOW, and the file's log of changes if it has one
  for part in "$1" "$1-wal"; do
    [ -f "$part" ] || continue
    case $2 in
      cut) truncate -s $(($(stat -c %s "$part") / 2)) "$part" ;;
      garble) head -c "$(stat -c %s "$part")" /dev/urandom >"$part" ;;
    esac
  done
}
for file in settings.sqlite Data/Config/OperationConfig.bytes; do
  for how in cut garble; do
    rm -rf "$work/copy"
    cp -a "$work/played" "$work/copy"
    damage "$work/copy/$file" $how
    printf 'await MainUI\nexpect-kept %s\ncast\n' "$work/kept" | play "$file, $how" "$work/copy"
    if [ $file = settings.sqlite ] && [ $how = garble ]; then
      expect_log "$file, $how" "is damaged"
      [ -f "$work/copy/$file.damaged" ] || fail "$file, $how: it was not kept aside"
    fi
  done
done

# A damaged database of the players stops the game with a clear line, and stays as it was.
for how in cut garble; do
  rm -rf "$work/copy"
  cp -a "$work/played" "$work/copy"
  damage "$work/copy/server/players.db" $how
  cp "$work/copy/server/players.db" "$work/damaged.db"
  if printf 'await MainUI\n' | "$playtest" --data-dir "$work/copy" - >"$work/out" 2>"$work/log"; then
    fail "players.db, $how: the game started"
  fi
  grep -q "players.db are damaged" "$work/log" || fail "players.db, $how: no line says so"
  cmp -s "$work/copy/server/players.db" "$work/damaged.db" || fail "players.db, $how: the file was changed"
done

# A disk that fills during play: the game plays on, though it cannot save; once there is room again, it logs in
# again and sends what it has.
rm -rf "$work/copy"
cp -a "$work/played" "$work/copy"
cat <<SCRIPT | play "a full disk" "$work/copy"
await MainUI
disk full
set coin 4242
wait 20
await-gone ReconnectUI
disk room
wait 20
await-state link "LoginSuccess" 90
wait 6
keep $work/kept
server stop
SCRIPT
expect_log "a full disk" "Cannot keep C2S_preferences"
printf 'await MainUI\nexpect-kept %s\nexpect-state preferences.coin 4242\n' "$work/kept" |
  play "after a full disk" "$work/copy"

# A disk that is full at the start: the game plays from its save, which the server keeps as it was.
cp "$work/copy/server/players.db" "$work/intact.db"
printf 'await MainUI\nexpect-kept %s\ncast\n' "$work/kept" |
  play "a full disk at the start" "$work/copy" bash -c 'trap "" XFSZ; exec prlimit --fsize=0 "$0" "$@"' "$playtest"
expect_log "a full disk at the start" "Cannot keep"
cmp -s "$work/copy/server/players.db" "$work/intact.db" || fail "a full disk at the start: the save was changed"

# A folder that cannot be written: one clear line. Root may write anything, so it plays as nobody.
chmod -R a+rX,a-w "$work/copy"
chmod a+rx "$work"
as_nobody=()
[ "$(id -u)" -ne 0 ] || as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent)
if printf 'await MainUI\n' | "${as_nobody[@]}" "$playtest" --data-dir "$work/copy" - >"$work/out" 2>"$work/log"; then
  fail "a read-only folder: the game started"
fi
expect_log "a read-only folder" "Cannot use the data folder"
echo "each damaged file put right or reported, a full disk and a read-only folder survived"

#!/usr/bin/env bash
# X servers started at once, as parallel tests start theirs (start_x), each get a display of
# their own answered by their own server: once all of them run, a client on each display sees
# the screen width that session asked for and the mark it left on its root window.
#   xserverStarts.sh [SESSIONS]    6 by default
# A session is this script again, as "xserverStarts.sh --session K FOLDER".
if [ "${1:-}" == "--session" ]; then
    k=$2 shared=$3
    source "$(dirname "$0")/lib.sh"
    start_x $((640 + k)) 480
    xprop -root -f _KVARBIT_SESSION 8s -set _KVARBIT_SESSION "$k"
    echo "$DISPLAY" >"$shared/display-$k"
    # Every server stays up until all have started and every client has looked.
    poll $((E2E_TIME_LIMIT - 5)) test -e "$shared/go" || { echo "session $k: not every session started" >&2; exit 1; }
    width=$(xwininfo -root | awk '/^ *Width:/ { print $2 }')
    echo "$DISPLAY $width $(xprop -root _KVARBIT_SESSION | sed -n 's/.* = "\(.*\)"/\1/p')" >"$shared/seen-$k"
    poll $((E2E_TIME_LIMIT - 5)) test -e "$shared/done"
    finish
fi

source "$(dirname "$0")/lib.sh"
sessions=${1:-6}
shared=$E2E_WORK/shared
mkdir "$shared"
pids=()
for ((k = 0; k < sessions; k++)); do
    bash "$0" --session "$k" "$shared" >"$E2E_WORK/session-$k.log" 2>&1 &
    _e2e_track $!
    pids+=($!)
done

_all_have() { [ "$(find "$shared" -name "$1-*" | wc -l)" -eq "$sessions" ]; }
poll $((E2E_TIME_LIMIT - 10)) _all_have display || echo "FAIL not every session started: $(ls "$shared")"
touch "$shared/go"
poll 20 _all_have seen || echo "FAIL not every session looked: $(ls "$shared")"
touch "$shared/done"
wait "${pids[@]}" || true

for ((k = 0; k < sessions; k++)); do
    read -r display width mark <<<"$(cat "$shared/seen-$k" 2>/dev/null || echo "nothing")"
    expect_eq "session $k on $display: screen width, mark" "$width $mark" "$((640 + k)) $k"
    grep -h '(try [0-9])$' "$E2E_WORK/session-$k.log" || true # a start tried again, and why
done
expect_eq "displays taken by two sessions" "$(cat "$shared"/display-* | sort | uniq -d | xargs)" ""
finish

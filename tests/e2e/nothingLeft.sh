#!/usr/bin/env bash
# The harness's check that a test leaves nothing running (scripts/with-nothing-left, and
# lib.sh at a test's exit): what a command leaves behind fails it, named, and is ended,
# whichever way it got away; what ends in time, or is not the command's, does not count; the
# command's own status and signals go through.
source "$(dirname "$0")/lib.sh"
check=$(dirname "$0")/../../scripts/with-nothing-left
# Each survivor sleeps for a time of its own, so that it can be found by its command line.
naps=$((100000 + RANDOM))

# run CASE COMMAND...: the command under the check; sets status and out (its messages).
run() {
    local case=$1; shift
    status=0
    out=$(KVARBIT_GRACE_SECONDS=1 "$check" "$@" 2>&1) || status=$?
    echo "-- $case"
    sed 's/^/   /' <<<"$out"
}
still_running() { pgrep -fx "sleep $1" | xargs; }
is_running() { [ -n "$(still_running "$1")" ]; }
trim() { local s=${1#"${1%%[! ]*}"}; echo "${s%"${s##*[! ]}"}"; }
# How many survivors the failure names that are "sleep N".
named() { grep -c "^ *pid .*: sleep $1\$" "${2:-/dev/stdin}"; }

# case | command | status | what the failure names ("" for none)
while IFS='|' read -r case command expected names; do
    [ -n "$case" ] || continue
    case=$(trim "$case") command=$(trim "$command") expected=$(trim "$expected") names=$(trim "$names")
    naps=$((naps + 1))
    command=${command//NAP/$naps}
    run "$case" bash -c "$command"
    expect_eq "$case: status" "$status" "$expected"
    if [ -n "$names" ]; then
        expect_eq "$case: named" "$(named "$naps" <<<"$out")" "$names"
    else
        expect_eq "$case: no failure" "$(grep -c '^FAIL' <<<"$out")" "0"
    fi
    expect_eq "$case: left running afterwards" "$(still_running "$naps")" ""
done <<'EOF'
ends with all it started     | sleep 0.2 & wait; exit 0                        | 0 |
its own status goes through  | exit 3                                          | 3 |
a child it never ended       | sleep NAP & exit 0                              | 1 | 1
a daemon in a new session    | setsid sleep NAP & exit 0                       | 1 | 1
an orphan of an orphan       | (setsid bash -c 'sleep NAP & sleep NAP & wait' &) ; sleep 0.2 | 1 | 2
a failure that also leaves   | sleep NAP & exit 5                              | 5 | 1
one that ends in time        | (sleep 0.5 &) ; exit 0                          | 0 |
EOF

# A process the command did not start is not its own, even when the command could see it.
naps=$((naps + 1))
sleep "$naps" &
_e2e_track $!
run "another's process" bash -c "pgrep -fx 'sleep $naps' >/dev/null"
expect_eq "another's process: status" "$status" "0"
expect_eq "another's process: still running" "$(still_running "$naps" | wc -w)" "1"

# Ended by TERM, as CTest ends a test at its limit, and by a Ctrl+C, which reaches the check and
# the command alike: the command gets it and the check follows.
for signal in TERM INT; do
    naps=$((naps + 1))
    # Started as from a terminal, with Ctrl+C not ignored as a background command's would be.
    ( trap - INT; KVARBIT_GRACE_SECONDS=1 exec setsid "$check" bash -c "setsid sleep $naps & sleep 60" ) \
        >"$E2E_WORK/$signal.log" 2>&1 &
    wrapper=$!
    _e2e_track "$wrapper"
    poll 10 is_running "$naps"
    if [ "$signal" == TERM ]; then kill -TERM "$wrapper"; else kill -INT -- "-$wrapper"; fi
    status=0
    wait "$wrapper" || status=$?
    expect_eq "ended by $signal: status" "$status" "$((128 + $(kill -l "$signal")))"
    expect_eq "ended by $signal: survivor named" "$(named "$naps" "$E2E_WORK/$signal.log")" "1"
    expect_eq "ended by $signal: left running afterwards" "$(still_running "$naps")" ""
done

# A test of this harness that leaves a process behind fails at its exit, naming it.
naps=$((naps + 1))
status=0
KVARBIT_GRACE_SECONDS=1 bash -c "source '$(dirname "$0")/lib.sh'; setsid sleep $naps & exit 0" >"$E2E_WORK/lib.log" 2>&1 ||
    status=$?
expect_eq "lib.sh test leaving a process: status" "$status" "1"
expect_eq "lib.sh test leaving a process: named" "$(named "$naps" "$E2E_WORK/lib.log")" "1"
expect_eq "lib.sh test leaving a process: left running afterwards" "$(still_running "$naps")" ""
rm -rf "$(sed -n 's/^kept for a look: //p' "$E2E_WORK/lib.log")"
finish

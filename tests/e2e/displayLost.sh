#!/usr/bin/env bash
# The X server going away under the running program, as when a remote session drops or the
# display manager restarts: with two windows open the program ends within a second, with one
# line on standard error, a status that says it failed, no core dump and no process left behind.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/windowList.sh"
load_window_list "$2"

start_x 1920 1080
# Qt ends the program by exit() from inside its event processing, so what fontconfig holds for
# the live windows is never given back; in a sanitizer build the leak check would report that
# as the program's, and add its report to the one line this test reads.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
start_program_at_launcher "$1"
open_listed_window "$launcher" trigger
pid=$(cat "$E2E_WORK/pid")
children=$(ps -o pid= --ppid "$pid" | xargs || true)

kill_x
status=$(wait_program_exit 1000) || status="still running 1 s after the X server ended"
case $status in
    [1-9] | [1-9][0-9] | 1[01][0-9] | 12[0-7]) outcome="ended with a failure status" ;;
    *) outcome="status $status" ;; # 0 says all went well; 128 and up, a signal
esac
expect_eq "the program once its X server ended" "$outcome" "ended with a failure status"
expect_eq "lines on standard error" "$(wc -l <"$E2E_WORK/program.log")" "1"
echo "its message: $(head -n1 "$E2E_WORK/program.log")"
left=$(for child in $children; do ! _e2e_alive "$child" || echo "$child"; done | xargs)
expect_eq "its processes still running" "$left" ""

finish

#!/usr/bin/env bash
# The real program under valgrind's memcheck on a real X server, through a session over every
# window: no memory error and no block definitely lost when it ends.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/windowList.sh"
source "$(dirname "$0")/session.sh"
load_window_list "$2"

E2E_WAIT_SECONDS=60 # memcheck runs the program some 20 to 50 times slower

start_x 1920 1080
start_program valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --error-exitcode=99 --num-callers=40 \
    --suppressions="$(dirname "$0")/valgrind.supp" --log-file="$E2E_WORK/memcheck.log" "$1"

status=$(run_session)
expect_eq "exit status under memcheck (99: an error or a definite leak)" "$status" "0"
grep -E "definitely lost|ERROR SUMMARY" "$E2E_WORK/memcheck.log" | sed 's/^==[0-9]*== */memcheck: /'
[ "$status" == "0" ] || cat "$E2E_WORK/memcheck.log"

finish

#!/usr/bin/env bash
# Windows whose title bar a change of the screen takes out of reach come back: on a 1366 x 768
# laptop with a taskbar, a panel appears along the left edge (openbox's left margin grows, and
# with it the screen's available area shrinks); the launcher, whose corner it covers, moves out
# from under it, and a window it does not cover stays where it is.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/windowList.sh"
load_window_list "$2"

E2E_TASKBAR=40
start_x 1366 768
start_program_at_launcher "$1"
open_listed_window "$launcher" halfadder2
read -r hx hy _ _ <<<"$(frame_geometry "$window")"

set_openbox_margin left 300 "300 0 1066 728" || { echo "FAIL openbox did not take the new margin"; exit 1; }
_launcher_at() { [ "$(frame_geometry "$launcher" | cut -d' ' -f1,2)" == "$1" ]; }
poll 10 _launcher_at "300 10" || true
expect_eq "launcher moved out from under the panel" "$(frame_geometry "$launcher" | cut -d' ' -f1,2)" "300 10"
expect_eq "half adder v2 where it was" "$(frame_geometry "$window" | cut -d' ' -f1,2)" "$hx $hy"

expect_exit_on_launcher_close "$launcher"
finish

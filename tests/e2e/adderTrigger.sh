#!/usr/bin/env bash
# The full adder and trigger windows opened from the launcher on a real X server: each
# centred at its client size, and a click on an input (for the trigger, Set) colouring
# the affected value boxes.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/windowList.sh"
load_window_list "$2"

one="255 255 0"
zero="238 242 251"

start_x 1920 1080
start_program "$1"
launcher=$(wait_mapped "Кварбит")

# Controls inside Panel1 (24, 16) lie 2 pixels further in, past its sunken edge.
px=26 py=18

open_listed_window "$launcher" adder
expect_box "adder d at start" $((px + 373)) $((py + 68)) "$zero"
# adderSpeedButton1 (a): left 37, top 51, 32 x 30.
click_at $((wx + px + 37 + 16)) $((wy + py + 51 + 15))
expect_box "adder d after a" $((px + 373)) $((py + 68)) "$one"
expect_box "adder S after a" $((px + 929)) $((py + 43)) "$one"
expect_box "adder e after a" $((px + 373)) $((py + 227)) "$zero"
expect_box "adder f after a" $((px + 686)) $((py + 186)) "$zero"
expect_box "adder C2 after a" $((px + 929)) $((py + 201)) "$zero"
close_window "$window"

open_listed_window "$launcher" trigger
expect_box "trigger Q̄ at start" $((px + 458)) $((py + 42)) "$one"
expect_box "trigger Q at start" $((px + 458)) $((py + 227)) "$zero"
# triggerButton1 (Set): left 56, top 23, 32 x 29.
click_at $((wx + px + 56 + 16)) $((wy + py + 23 + 14))
expect_box "trigger triggerEdit1 after Set" $((px + 367)) $((py + 46)) "$zero"
expect_box "trigger triggerEdit4 after Set" $((px + 141)) $((py + 211)) "$zero"
expect_box "trigger triggerEditQ_ after Set" $((px + 458)) $((py + 42)) "$zero"
expect_box "trigger triggerEdit3 after Set" $((px + 367)) $((py + 232)) "$one"
expect_box "trigger triggerEdit2 after Set" $((px + 141)) $((py + 67)) "$one"
expect_box "trigger triggerEditQ after Set" $((px + 458)) $((py + 227)) "$one"

close_window "$launcher"
status=$(wait_program_exit 1000) || status="still running 1 s after the close key"
expect_eq "exit status once the launcher is closed" "$status" "0"

finish

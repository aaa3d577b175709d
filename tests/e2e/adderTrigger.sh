#!/usr/bin/env bash
# The full adder and trigger windows opened from the launcher on a real X server: each
# centred at its client size, and a click on an input (for the trigger, Set) colouring
# the affected value boxes.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/windowList.sh"
load_window_list "$2"

start_x 1920 1080
start_program_at_launcher "$1"

# Controls inside Panel1 (24, 16) lie 2 pixels further in, past its sunken edge.
px=26 py=18

open_listed_window "$launcher" adder
expect_box "adder d at start" $((px + 373)) $((py + 68)) "$zero"
# adderSpeedButton1 (a): left 37, top 51, 32 x 30.
expect_click adder a "37 51 32 30" "
    d  373  68 1
    S  929  43 1
    e  373 227 0
    f  686 186 0
    C2 929 201 0"
close_window "$window"

open_listed_window "$launcher" trigger
expect_box "trigger Q̄ at start" $((px + 458)) $((py + 42)) "$one"
expect_box "trigger Q at start" $((px + 458)) $((py + 227)) "$zero"
# triggerButton1 (Set): left 56, top 23, 32 x 29.
expect_click trigger Set "56 23 32 29" "
    triggerEdit1  367  46 0
    triggerEdit4  141 211 0
    triggerEditQ_ 458  42 0
    triggerEdit3  367 232 1
    triggerEdit2  141  67 1
    triggerEditQ  458 227 1"

expect_exit_on_launcher_close "$launcher"
finish

#!/usr/bin/env bash
# The gates window and the two half adder windows opened from the launcher on a real X
# server: each centred at its client size, and a click on one input colouring the value
# boxes it affects and no other.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/windowList.sh"
load_window_list "$2"

one="255 255 0"
zero="238 242 251"

start_x 1920 1080
start_program "$1"
launcher=$(wait_mapped "Кварбит")

# The client area of a group box starts 2 pixels in and 16 down, below its caption band.
open_listed_window "$launcher" gates
gx=$((352 + 2)) gy=$((16 + 16)) # orGroupBox's client area; xorGroupBox's lies 336 further right
# orEdit and xorEdit: left 254, top 34 in their boxes.
expect_box "orEdit at start" $((gx + 254)) $((gy + 34)) "$zero"
# or1SpeedButton: left 22, top 16, 32 x 30.
click_at $((wx + gx + 22 + 16)) $((wy + gy + 16 + 15))
expect_box "orEdit after a" $((gx + 254)) $((gy + 34)) "$one"
expect_box "xorEdit after OR's a" $((gx + 336 + 254)) $((gy + 34)) "$zero"
close_window "$window"

# Controls inside Panel1 lie 2 pixels further in, past its sunken edge.
# Panel1 at 24, 16.
open_listed_window "$launcher" halfadder1
px=26 py=18
expect_box "half adder v1 S at start" $((px + 848)) $((py + 54)) "$zero"
# halfadder1SpeedButton1 (a): left 16, top 16, 32 x 30.
click_at $((wx + px + 16 + 16)) $((wy + py + 16 + 15))
expect_box "half adder v1 d after a" $((px + 363)) $((py + 39)) "$one"
expect_box "half adder v1 C after a" $((px + 363)) $((py + 273)) "$zero"
expect_box "half adder v1 carry after a" $((px + 848)) $((py + 269)) "$zero"
expect_box "half adder v1 e after a" $((px + 602)) $((py + 166)) "$one"
expect_box "half adder v1 S after a" $((px + 848)) $((py + 54)) "$one"
close_window "$window"

# Panel1 at 32, 16.
open_listed_window "$launcher" halfadder2
px=34 py=18
expect_box "half adder v2 S at start" $((px + 377)) $((py + 36)) "$zero"
# halfadder2SpeedButton2 (b): left 16, top 58, 32 x 30.
click_at $((wx + px + 16 + 16)) $((wy + py + 58 + 15))
expect_box "half adder v2 S after b" $((px + 377)) $((py + 36)) "$one"
expect_box "half adder v2 C after b" $((px + 377)) $((py + 179)) "$zero"

close_window "$launcher"
status=$(wait_program_exit 1000) || status="still running 1 s after the close key"
expect_eq "exit status once the launcher is closed" "$status" "0"

finish

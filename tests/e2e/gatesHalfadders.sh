#!/usr/bin/env bash
# The gates window and the two half adder windows opened from the launcher on a real X
# server: each centred at its client size, and a click on one input colouring the value
# boxes it affects and no other.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/windowList.sh"
load_window_list "$2"

start_x 1920 1080
start_program_at_launcher "$1"

# The client area of a group box starts 2 pixels in and 16 down, below its caption band.
open_listed_window "$launcher" gates
px=$((352 + 2)) py=$((16 + 16)) # orGroupBox's client area; xorGroupBox's lies 336 further right
# orEdit and xorEdit: left 254, top 34 in their boxes.
expect_box "orEdit at start" $((px + 254)) $((py + 34)) "$zero"
# or1SpeedButton (a): left 22, top 16, 32 x 30; the xor gate's box beside it stays 0.
expect_click gates a "22 16 32 30" "
    orEdit  254 34 1
    xorEdit $((336 + 254)) 34 0"
close_window "$window"

# Controls inside Panel1 lie 2 pixels further in, past its sunken edge.
# Panel1 at 24, 16.
open_listed_window "$launcher" halfadder1
px=26 py=18
expect_box "half adder v1 S at start" $((px + 848)) $((py + 54)) "$zero"
# halfadder1SpeedButton1 (a): left 16, top 16, 32 x 30.
expect_click "half adder v1" a "16 16 32 30" "
    d     363  39 1
    C     363 273 0
    carry 848 269 0
    e     602 166 1
    S     848  54 1"
close_window "$window"

# Panel1 at 32, 16.
open_listed_window "$launcher" halfadder2
px=34 py=18
expect_box "half adder v2 S at start" $((px + 377)) $((py + 36)) "$zero"
# halfadder2SpeedButton2 (b): left 16, top 58, 32 x 30.
expect_click "half adder v2" b "16 58 32 30" "
    S 377  36 1
    C 377 179 0"

expect_exit_on_launcher_close "$launcher"
finish

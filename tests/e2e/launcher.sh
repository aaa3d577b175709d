#!/usr/bin/env bash
# The real program on a real X server: the launcher's place and size, its help button
# opening the About window centred, and closing the launcher ending the program. The program
# takes no command line: options that Qt would otherwise read change nothing.
source "$(dirname "$0")/lib.sh"

# The icon is drawn afresh at each size the window offers the window manager. A window on
# Windows has a big and a small icon, which Wine hands on.
icons="16x16 24x24 32x32 48x48 64x64 128x128"
[ "$E2E_UNDER_WINE" = 0 ] || icons="32x32 16x16"

start_x 1920 1080
start_program_at_launcher "$1" -title "Другое" -reverse -style windows

expect_placed "launcher" "$launcher" "10 10" "1000 80"
read -r cx cy _ _ <<<"$(client_geometry "$launcher")"
expect_eq "launcher icon sizes" "$(icon_sizes "$launcher")" "$icons"
expect_pixel "launcher background (clSilver)" $((cx + 8)) $((cy + 8)) "192 192 192"

# aboutBitBtn: left 944, top 24, 44 x 33.
click_at $((cx + 944 + 22)) $((cy + 24 + 16))
about=$(wait_mapped "О программе")
expect_placed "About (centred)" "$about" "$(((1920 - 415) / 2)) $(((1080 - 262) / 2))" "415 262"
expect_eq "About icon sizes" "$(icon_sizes "$about")" "$icons"

expect_exit_on_launcher_close "$launcher"
finish

#!/usr/bin/env bash
# The real program on a real X server: the launcher's place and size, its help button
# opening the About window centred, and closing the launcher ending the program.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/windowList.sh"
load_window_list "$2"

# The icon is drawn afresh at each size the window offers the window manager. A window on
# Windows has a big and a small icon, which Wine hands on.
icons="16x16 24x24 32x32 48x48 64x64 128x128"
[ "$E2E_UNDER_WINE" = 0 ] || icons="32x32 16x16"

start_x 1920 1080
start_program_at_launcher "$1"

expect_placed "launcher" "$launcher" "10 10" "$(listed_size launcher)"
read -r cx cy _ _ <<<"$(client_geometry "$launcher")"
expect_eq "launcher icon sizes" "$(icon_sizes "$launcher")" "$icons"
expect_pixel "launcher background (clSilver)" $((cx + 8)) $((cy + 8)) "192 192 192"

open_listed_window "$launcher" about
expect_eq "About icon sizes" "$(icon_sizes "$window")" "$icons"

expect_exit_on_launcher_close "$launcher"
finish

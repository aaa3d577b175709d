#!/usr/bin/env bash
# The PNG files of whole windows that kvarbit-pictures --windows draws offscreen hold exactly
# the pixels the real program shows on a real X server, the window frame apart: the launcher
# at start, each circuit window and the About window as it opens.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/windowList.sh"
load_window_list "$2"

files=$E2E_WORK/files
mkdir "$files"
"$3" "$files" --windows || { echo "kvarbit-pictures --windows failed" >&2; exit 1; }

start_x 1920 1080
start_program_at_launcher "$1"

# How many pixels of a window's client area on the screen differ from a file.
_pixels_unlike() {
    local id=$1 file=$2 x y w h
    read -r x y w h <<<"$(client_geometry "$id")"
    /usr/bin/import -silent -window root -crop "${w}x${h}+$x+$y" +repage "$E2E_WORK/screen-part.png"
    compare -metric AE "$E2E_WORK/screen-part.png" "$file" null: 2>&1 || true
}

_same_pixels() { [ "$(_pixels_unlike "$1" "$2")" == "0" ]; }

# Expects the client area to match the file pixel for pixel, allowing the program up to two
# seconds to paint it. The pointer waits in the screen's corner, clear of every window.
expect_same_pixels() {
    local what=$1 id=$2 file=$3
    xdotool mousemove 1919 1079
    poll 2 _same_pixels "$id" "$file" || true
    expect_eq "$what: pixels unlike $(basename "$file")" "$(_pixels_unlike "$id" "$file")" "0"
}

expect_same_pixels "launcher at start" "$launcher" "$files/launcher.png"

for name in $(listed_windows) about; do
    open_listed_window "$launcher" "$name"
    expect_same_pixels "$name as it opens" "$window" "$files/$name.png"
    close_window "$window"
done

finish

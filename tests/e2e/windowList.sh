# The circuit windows as the program lists them, printed by kvarbit-windows: one line each,
# tab-separated: name, title, the launcher button's "left top width height" and the window's
# "width height" of client area. Sourced after lib.sh; load_window_list takes the tool's path.

load_window_list() { E2E_WINDOWS=$("$1"); }

# The names of the listed windows, in the order of their buttons.
listed_windows() { cut -f1 <<<"$E2E_WINDOWS"; }

# The title of a listed window.
listed_title() { awk -F'\t' -v name="$1" '$1 == name { print $2 }' <<<"$E2E_WINDOWS"; }

# The middle of a listed window's launcher button, "x y" in the launcher's client area.
listed_button_middle() {
    awk -F'\t' -v name="$1" '$1 == name { split($3, b, " "); print b[1] + int(b[3] / 2), b[2] + int(b[4] / 2) }' \
        <<<"$E2E_WINDOWS"
}

# open_listed_window LAUNCHER NAME: opens the window by a click on its launcher button and
# expects it centred at its client size (open_circuit_window, which sets window, wx and wy).
open_listed_window() {
    local x y width height
    read -r x y <<<"$(listed_button_middle "$2")"
    read -r width height <<<"$(awk -F'\t' -v name="$2" '$1 == name { print $4 }' <<<"$E2E_WINDOWS")"
    [ -n "$width" ] || { echo "no window $2 in the list" >&2; return 1; }
    open_circuit_window "$1" "$(listed_title "$2")" "$x" "$y" "$width" "$height"
}

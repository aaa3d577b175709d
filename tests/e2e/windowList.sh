# The windows of the program as the launcher offers them, printed by kvarbit-windows: one line
# each, tab-separated: name, title, the launcher button's "left top width height" ("-" for the
# launcher), the window's "width height" of client area and its kind (launcher, circuit,
# about). Sourced after lib.sh; load_window_list takes the tool's path.

# The lines of a Windows build come with carriage returns, which go.
load_window_list() { E2E_WINDOWS=$("$1" | tr -d '\r'); }

# The field of a listed window's line (2 title, 3 button, 4 client size).
_listed() { awk -F'\t' -v name="$1" -v field="$2" '$1 == name { print $field }' <<<"$E2E_WINDOWS"; }

# The names of the circuit windows, in the order of their buttons.
listed_windows() { awk -F'\t' '$5 == "circuit" { print $1 }' <<<"$E2E_WINDOWS"; }

# The title of a listed window ("launcher" and "about" included).
listed_title() { _listed "$1" 2; }

# The "width height" of a listed window's client area.
listed_size() { _listed "$1" 4; }

# The middle of a listed window's launcher button, "x y" in the launcher's client area.
listed_button_middle() { _listed "$1" 3 | awk '{ print $1 + int($3 / 2), $2 + int($4 / 2) }'; }

# open_listed_window LAUNCHER NAME: opens the window by a click on its launcher button and
# expects it centred at its client size (open_circuit_window, which sets window, wx and wy).
open_listed_window() {
    local x y width height
    read -r x y <<<"$(listed_button_middle "$2")"
    read -r width height <<<"$(listed_size "$2")"
    [ -n "$width" ] || { echo "no window $2 in the list" >&2; return 1; }
    open_circuit_window "$1" "$(listed_title "$2")" "$x" "$y" "$width" "$height"
}

#!/usr/bin/env bash
# The real program's command line: --help and --version answered with 0 and no display at
# all, an option nobody knows or a stray argument named on standard error and refused with 2
# before any window, Qt's own options taken by Qt, so that the launcher shows them, and a zoom
# that is not taken said so.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/windowList.sh"
load_window_list "$2"

# Runs the program to its end as a user's shell would, with no window to wait for, and
# prints its status; its output and errors, without Windows' carriage returns, land in
# $E2E_WORK/out and $E2E_WORK/err. A program that waits for a user is ended at the limit.
# It has a runtime folder, as in a desktop session.
run_to_end() {
    local status=0
    mkdir -p -m 700 "$E2E_WORK/runtime"
    XDG_RUNTIME_DIR="$E2E_WORK/runtime" timeout 60 "$@" >"$E2E_WORK/out.raw" 2>"$E2E_WORK/err.raw" || status=$?
    tr -d '\r' <"$E2E_WORK/out.raw" >"$E2E_WORK/out"
    tr -d '\r' <"$E2E_WORK/err.raw" >"$E2E_WORK/err"
    echo "$status"
}

# What the program itself wrote to standard error. Under Wine, Qt's Windows platform adds a
# line of its own (qt.qpa.windows: Wine lacks a call for per-monitor DPI awareness).
own_errors() { if [ "$E2E_UNDER_WINE" = 0 ]; then cat "$1"; else grep -v '^qt\.qpa\.' "$1" || true; fi; }

start_x 1920 1080
# On Linux the answers need no display at all; a Windows program has none to need.
answer=(env -u DISPLAY -u WAYLAND_DISPLAY "$1")
[ "$E2E_UNDER_WINE" = 0 ] || answer=("$1")

expect_eq "--help: status" "$(run_to_end "${answer[@]}" --help)" "0"
cp "$E2E_WORK/out" "$E2E_WORK/help"
expect_eq "--help: the usage first" "$(head -n1 "$E2E_WORK/help")" \
    "Использование: kvarbit [--zoom ПРОЦЕНТ] [параметры Qt]"
expect_eq "--help: the teacher's zoom" "$(grep -c '^  --zoom ПРОЦЕНТ ' "$E2E_WORK/help")" "1"
[ "$E2E_UNDER_WINE" = 1 ] || expect_eq "--help: the manual last" "$(tail -n1 "$E2E_WORK/help")" "Руководство: man kvarbit"
expect_eq "--help: nothing on standard error" "$(cat "$E2E_WORK/err")" ""
expect_eq "-h: status" "$(run_to_end "${answer[@]}" -h)" "0"
expect_eq "-h: the same help" "$(cmp -s "$E2E_WORK/help" "$E2E_WORK/out" && echo same)" "same"
version=$(sed -n 's/^project(Kvarbit VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
expect_eq "--version: status" "$(run_to_end "${answer[@]}" --version)" "0"
expect_eq "--version: output" "$(cat "$E2E_WORK/out" "$E2E_WORK/err")" "kvarbit $version"

# Refused once Qt has taken its own options: the program ends by itself, with no window.
for case in "--zom 150|неизвестный параметр «--zom»" "-style fusion -zom=150|неизвестный параметр «-zom»" \
            "--zoom 150 gates|лишний аргумент «gates»"; do
    read -ra arguments <<<"${case%%|*}"
    expect_eq "${case%%|*}: status" "$(run_to_end "$1" "${arguments[@]}")" "2"
    expect_eq "${case%%|*}: standard error" "$(own_errors "$E2E_WORK/err")" "kvarbit: ${case#*|}
Справка: kvarbit --help"
    expect_eq "${case%%|*}: nothing on standard output" "$(cat "$E2E_WORK/out")" ""
    expect_eq "${case%%|*}: no launcher" "$(is_unmapped "Кварбит" && echo none)" "none"
done

# Qt's own options are Qt's: the first window takes its title from -qwindowtitle. A zoom out of
# range is said on standard error, and the windows keep their size.
start_program "$1" -qwindowtitle "Другое" -style fusion --zoom 1000
launcher=$(wait_mapped "Другое")
read -r _ _ width height <<<"$(client_geometry "$launcher")"
expect_eq "zoom not taken: the launcher's size" "$width $height" "$(listed_size launcher)"
expect_exit_on_launcher_close "$launcher"
# Read once the program has ended: Wine's is handed on only then.
expect_eq "zoom not taken: said so" "$(tr -d '\r' <"$E2E_WORK/program.log" | grep '^kvarbit:')" \
    "kvarbit: --zoom принимает целое число процентов от 50 до 400, а не «1000»; окна остаются своего размера"
finish

#!/usr/bin/env bash
# messageBoxes.sh KVARBIT_EXE: kvarbit.exe started as from the desktop, with no standard
# handles (Wine's start), gives its answers to --help and --version and its refusal of an
# unknown option in a message box titled «Кварбит», opens no launcher, and ends once the box
# is closed: with 0 for the answers, 2 for the refusal.
E2E_UNDER_WINE=1
source "$(dirname "$0")/../e2e/lib.sh"
exe=$(realpath "$1")
wine_run="$(dirname "$0")/../../scripts/wine-run"

start_x 1920 1080
declare -A heights=()
for case in "--help|0" "--version|0" "--zom 150|2"; do
    given=${case%|*}
    read -ra arguments <<<"$given"
    start_program "$wine_run" start /wait /unix "$exe" "${arguments[@]}"
    box=$(wait_mapped "Кварбит")
    read -r _ _ _ "heights[$given]" <<<"$(client_geometry "$box")"
    expect_eq "$given: the box alone, no launcher" "$(xdotool search --onlyvisible --name '^Кварбит$' | wc -l)" "1"
    expect_eq "$given: waits for the box to be closed" "$(test -s "$E2E_WORK/status" || echo waiting)" "waiting"
    xdotool windowactivate --sync "$box" key Return
    status=$(wait_program_exit 30000) || status="still running 30 s after the box was closed"
    expect_eq "$given: status" "$status" "${case#*|}"
done
# The help's many lines make a taller box than the version's one.
expect_eq "the help's box taller than the version's" \
    "$([ "${heights[--help]}" -gt $((heights[--version] * 2)) ] && echo taller)" "taller"
finish

#!/usr/bin/env bash
# `cmake --install` into a scratch prefix: exactly the files of an installed Kvarbit, and a
# program that runs from there on a real X server, its launcher of the window class that the
# installed desktop entry names, so that the desktop matches the window to the entry.
# Usage: installTree.sh BUILD_DIR APPLICATION_ID
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/installedFiles.sh"
build=$1 id=$2
prefix="$E2E_WORK/prefix"

cmake --install "$build" --prefix "$prefix" >"$E2E_WORK/install.log"
expect_eq "installed files" "$(files_under "$prefix" "")" "$(installed_files "" "$id")"

start_x 1280 800
start_program_at_launcher "$prefix/bin/kvarbit"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$id.desktop")
expect_eq "launcher's window class" "$(xprop -id "$launcher" WM_CLASS)" "WM_CLASS(STRING) = \"kvarbit\", \"$wm_class\""

expect_exit_on_launcher_close "$launcher" 2000

# Every picture, as the build's own tool writes them.
mkdir "$E2E_WORK/pictures" "$E2E_WORK/built"
"$prefix/bin/kvarbit-pictures" "$E2E_WORK/pictures"
"$build/tools/kvarbit-pictures" "$E2E_WORK/built"
expect_eq "pictures written by the installed kvarbit-pictures" "$(ls "$E2E_WORK/pictures" | xargs)" \
    "$(ls "$E2E_WORK/built" | xargs)"

finish

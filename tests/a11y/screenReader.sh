#!/usr/bin/env bash
# The real program as a screen reader sees it, through AT-SPI: run by
# scripts/with-accessibility-bus (a session bus and the accessibility bus of its own), on
# Xvfb with openbox; screenReader.py, on the system's Python with pyatspi, starts the
# program and drives it by accessible actions alone. E2E_SCREEN and E2E_TASKBAR give another
# screen than 1920 x 1080, as scripts/with-x-server takes them.
source "$(dirname "$0")/../e2e/lib.sh"

program=$(realpath "$1")
"$2" >"$E2E_WORK/expectations.json" || { echo "kvarbit-expectations failed" >&2; exit 1; }
screen=${E2E_SCREEN:-1920x1080}
start_x "${screen%x*}" "${screen#*x}"
mkdir -p -m 700 "$E2E_WORK/runtime"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_WORK/runtime" E2E_WAIT_SECONDS="$E2E_WAIT_SECONDS" \
    /usr/bin/python3 "$(dirname "$0")/screenReader.py" "$program" "$E2E_WORK/expectations.json"

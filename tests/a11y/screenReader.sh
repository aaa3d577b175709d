#!/usr/bin/env bash
# The real program as a screen reader sees it, through AT-SPI: run by
# scripts/with-accessibility-bus (a session bus and the accessibility bus of its own), on
# Xvfb with openbox; screenReader.py, on the system's Python with pyatspi, starts the
# program and drives it by accessible actions alone.
source "$(dirname "$0")/../e2e/lib.sh"

program=$(realpath "$1")
"$2" >"$E2E_WORK/expectations.json" || { echo "kvarbit-expectations failed" >&2; exit 1; }
start_x 1920 1080
mkdir -p -m 700 "$E2E_WORK/runtime"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$E2E_WORK/runtime" E2E_WAIT_SECONDS="$E2E_WAIT_SECONDS" \
    /usr/bin/python3 "$(dirname "$0")/screenReader.py" "$program" "$E2E_WORK/expectations.json"

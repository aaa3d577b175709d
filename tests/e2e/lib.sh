# End-to-end test helpers: a private X server with a window manager, the real program,
# and ways to find its windows, read their geometry and pixels, and drive them.
# Source it from a test script; the script then calls start_x and start_program.
set -euo pipefail

E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/kvarbit-e2e.XXXXXX")
# The Windows program runs under Wine (E2E_UNDER_WINE=1), whose session keeps the X display it
# started on: each test's X server gets a Wine prefix of its own unless the caller names one.
E2E_UNDER_WINE=${E2E_UNDER_WINE:-0}
[ "$E2E_UNDER_WINE" = 0 ] || export WINEPREFIX=${WINEPREFIX:-$E2E_WORK/wine}
E2E_FAILED=0
# Whatever the test starts carries this mark, and so does whatever those start in turn: at
# exit, anything still running with it fails the test (scripts/with-nothing-left).
_e2e_mark=${E2E_WORK##*/}
export KVARBIT_RUN="${KVARBIT_RUN:+$KVARBIT_RUN }$_e2e_mark"
# Qt 6.8 (Debian 13) asks the desktop portal over D-Bus as it starts and, with no session bus
# to answer, keeps the pending call's watcher to the end, which the leak checkers report: Qt's
# leak, not the program's. Qt's QT_NO_XDG_DESKTOP_PORTAL keeps it from asking; Qt 6.4 never asks.
export QT_NO_XDG_DESKTOP_PORTAL=1
_e2e_nothing_left=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)/with-nothing-left
_e2e_pids=()                # every process started, ended in the reverse order at exit
declare -A _e2e_watched=()  # the processes the test stands on (name: pid), checked while it waits

# Milliseconds since the epoch, in _e2e_now, without starting a process.
_e2e_clock() { local t=${EPOCHREALTIME//[.,]/}; _e2e_now=$((t / 1000)); }

# Remembers a process to end at exit; the list in a file is for the watchdog below.
_e2e_track() { _e2e_pids+=("$1"); echo "$1" >>"$E2E_WORK/pids"; }

# Succeeds while a process of the test runs: a child of this shell (a subshell has no mark of
# its own), or a process with the test's mark. One that ended may have left its id to
# another's process, or to another's process group.
_e2e_ours() {
    local stat vars v
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=(${stat##*) }) # state, parent, ...
    [ "${stat[0]}" != Z ] || return 1
    [ "${stat[1]}" != $$ ] || return 0
    mapfile -d '' vars 2>/dev/null <"/proc/$1/environ" || return 1
    for v in "${vars[@]}"; do
        [[ $v != KVARBIT_RUN=* ]] || [[ " ${v#KVARBIT_RUN=} " != *" $_e2e_mark "* ]] || return 0
    done
    return 1
}

# Ends a process of the test, with its process group if it leads one, and waits for it if it
# is a child.
_e2e_end() {
    if _e2e_ours "$1"; then kill -TERM -- "-$1" 2>/dev/null || kill "$1" 2>/dev/null; fi
    wait "$1" 2>/dev/null || true
}

# On failure the screen is saved and the work folder (logs, screen.png) kept for a look. A
# process started in a group of its own is ended with its group. Then nothing the test started
# may be left running: whatever is fails the test, named.
_e2e_cleanup() {
    local status=$? i
    [ "$status" -eq 0 ] || screenshot "$E2E_WORK/screen.png" 2>/dev/null || true
    for ((i = ${#_e2e_pids[@]} - 1; i >= 0; i--)); do _e2e_end "${_e2e_pids[i]}"; done
    # Wine's server and the helper processes of the prefix end together; -w waits for that.
    [ "$E2E_UNDER_WINE" = 0 ] || { wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; } || true
    "$_e2e_nothing_left" --left-by "$_e2e_mark" "$0" || status=1
    if [ "$status" -eq 0 ]; then rm -rf "$E2E_WORK"; else echo "kept for a look: $E2E_WORK" >&2; fi
    exit "$status"
}
trap _e2e_cleanup EXIT
trap 'echo "FAIL the test ran out of its time limit of ${E2E_TIME_LIMIT} s" >&2; exit 124' TERM

# Every script ends within E2E_TIME_LIMIT seconds, set shorter than CTest's own limit so that a
# slow run still fails with its logs and a screenshot. The watchdog reads a pipe that only this
# script writes to: it ends by itself when the script does, and otherwise sends it TERM at the
# limit; if a command that never returns holds the script up, it ends that command too (the
# processes the test started stay for the screenshot).
E2E_TIME_LIMIT=${E2E_TIME_LIMIT:-50}
_e2e_watchdog() {
    local script=$1 pid
    read -r -t "$E2E_TIME_LIMIT" && return
    [ $? -gt 128 ] || return 0
    kill -TERM "$script" 2>/dev/null || return 0
    sleep 3
    for pid in $(_e2e_descendants "$script"); do
        [ "$pid" != "$BASHPID" ] && ! grep -qx "$pid" "$E2E_WORK/pids" && kill "$pid" 2>/dev/null || true
    done
}
_e2e_descendants() {
    local child
    for child in $(ps -o pid= --ppid "$1"); do
        grep -qx "$child" "$E2E_WORK/pids" 2>/dev/null && continue
        echo "$child"
        _e2e_descendants "$child"
    done
}
exec {_e2e_watchdog_fd}> >(_e2e_watchdog $$ >/dev/null 2>&1)

# Succeeds while a process runs (a process that ended but was not yet waited for does not).
_e2e_alive() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# Fails, saying so with the process's log, if one of the watched processes has ended.
_e2e_check_watched() {
    local name
    for name in "${!_e2e_watched[@]}"; do
        _e2e_alive "${_e2e_watched[$name]}" && continue
        echo "$name ended while the test waited on it; $E2E_WORK/$name.log ends:" >&2
        tail -n 20 "$E2E_WORK/$name.log" >&2 2>/dev/null || true
        return 1
    done
}

# Polls a command every 20 ms until it succeeds, for at most the given milliseconds; gives up at
# once if a watched process has ended.
poll_ms() {
    local ms=$1; shift
    _e2e_clock
    local deadline=$((_e2e_now + ms))
    until "$@"; do
        _e2e_check_watched || return 1
        _e2e_clock
        [ "$_e2e_now" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# The same, for at most the given seconds.
poll() { local seconds=$1; shift; poll_ms $((seconds * 1000)) "$@"; }

# Starts a process the test stands on, in a session and process group of its own, its output
# in $E2E_WORK/<name>.log, and watches it.
_e2e_start_watched() {
    local name=$1; shift
    setsid "$@" >>"$E2E_WORK/$name.log" 2>&1 &
    _e2e_track $!
    _e2e_watched[$name]=$!
}

# Ends a watched process, if it still runs, and stops watching it.
_e2e_stop_watched() {
    local pid=${_e2e_watched[$1]:-}
    unset "_e2e_watched[$1]"
    [ -z "$pid" ] || _e2e_end "$pid"
}

# Starts Xvfb on a free display (the server picks it) at 96 dpi, then openbox, and waits until
# the window manager shows windows. The server never resets (by default it does whenever its last
# client leaves, dropping a window manager that connects meanwhile). A start that fails is
# retried twice, each try's output appended to xvfb.log and openbox.log.
start_x() {
    local width=${1:-1920} height=${2:-1080} try
    for try in 1 2 3; do
        _start_x_once "$width" "$height" "$try" && return 0
        _e2e_stop_watched openbox
        _e2e_stop_watched xvfb
    done
    echo "the X server with openbox did not start in 3 tries; logs in $E2E_WORK" >&2
    return 1
}

# Given -displayfd, Xvfb takes no lock file: a display number is one server's because the
# server holds the abstract socket named after it (binding a name another socket holds fails,
# and Xvfb then tries the next number). It listens there alone: its socket file in
# /tmp/.X11-unix is no one's own, since Xvfb removes whatever file has the display's name when
# it takes the number and again when it ends, and clients turn to the file when the abstract
# name does not answer. A start counts once the socket listening under that name is found to be
# this server's.
_start_x_once() {
    local width=$1 height=$2 try=$3 fd display
    echo "== try $try" | tee -a "$E2E_WORK/xvfb.log" >>"$E2E_WORK/openbox.log"
    exec {fd}>"$E2E_WORK/display"
    _e2e_start_watched xvfb Xvfb -displayfd "$fd" -noreset -screen 0 "${width}x${height}x24" -dpi 96 \
        -nolisten tcp -nolisten unix
    exec {fd}>&-
    poll 10 test -s "$E2E_WORK/display" || { echo "Xvfb did not start (try $try)" >&2; return 1; }
    display=$(head -n1 "$E2E_WORK/display")
    _xvfb_answers_on "$display" || { echo "display :$display is not answered by this Xvfb (try $try)" >&2; return 1; }
    export DISPLAY=":$display"
    # An empty configuration folder: openbox takes its stock settings (alt+F4 closes); with
    # E2E_TASKBAR, those with a bottom margin that high, which stands for a taskbar.
    _openbox_settings
    XDG_CONFIG_HOME="$E2E_WORK/config" _e2e_start_watched openbox openbox --sm-disable
    poll 10 _wm_running || { echo "openbox did not start (try $try)" >&2; return 1; }
    _wm_at_work || { echo "openbox did not show a window (try $try)" >&2; return 1; }
}

# openbox keeps windows out of its margins and tells clients the rest as the work area
# (_NET_WORKAREA), as a desktop with a taskbar does.
E2E_TASKBAR=${E2E_TASKBAR:-0}
_openbox_settings() {
    mkdir -p "$E2E_WORK/config/openbox"
    [ "$E2E_TASKBAR" -gt 0 ] || return 0
    _openbox_margin bottom "$E2E_TASKBAR"
}

_openbox_margin() {
    local settings=$E2E_WORK/config/openbox/rc.xml
    [ -f "$settings" ] || cp /etc/xdg/openbox/rc.xml "$settings"
    sed -i "/<margins>/,/<\/margins>/ s|<$1>[0-9]*</$1>|<$1>$2</$1>|" "$settings"
}

# Changes one of openbox's margins while it runs (SIDE PIXELS), as a panel added to the desktop
# does, and waits until openbox tells clients the new work area, whose "x y width height" the
# caller gives.
set_openbox_margin() {
    _openbox_margin "$1" "$2"
    XDG_CONFIG_HOME="$E2E_WORK/config" openbox --reconfigure
    poll 10 _work_area_is "$3"
}

_work_area_is() { xprop -root _NET_WORKAREA | grep -q "= ${1// /, }\(,\|\$\)"; }

# Succeeds when the socket listening under the display's abstract name, the one a client of the
# display reaches, is one of the watched Xvfb's open files.
_xvfb_answers_on() {
    local inode
    inode=$(awk -v name="@/tmp/.X11-unix/X$1" '$4 == "00010000" && $8 == name { print $7 }' /proc/net/unix)
    [ -n "$inode" ] && [ -n "$(find "/proc/${_e2e_watched[xvfb]}/fd" -lname "socket:\[$inode\]" 2>/dev/null)" ]
}

_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# openbox names itself on the root window early in its start, before it handles requests, and a
# window asked to be shown meanwhile may never be: openbox reads the request into a queue of its
# own while starting, and then sleeps until another event comes. It is at work once it has shown
# a probe window, whose request to be shown is repeated until then.
_wm_at_work() {
    local probe status=0
    xmessage -name kvarbit-probe -title kvarbit-probe probe >/dev/null 2>&1 &
    probe=$!
    _e2e_track "$probe"
    poll 10 _probe_shown || status=1
    kill "$probe" 2>/dev/null && wait "$probe" 2>/dev/null || true
    [ "$status" -eq 0 ] && poll 10 is_unmapped kvarbit-probe
}

_probe_shown() {
    local id
    id=$(xdotool search --name '^kvarbit-probe$' 2>/dev/null | head -n1)
    [ -n "$id" ] || return 1
    xdotool search --onlyvisible --name '^kvarbit-probe$' >/dev/null 2>&1 && return 0
    xdotool windowmap "$id" 2>/dev/null || true
    return 1
}

# Ends the X server under a running program, as when a remote session drops.
kill_x() {
    unset "_e2e_watched[openbox]"
    local pid=${_e2e_watched[xvfb]}
    unset "_e2e_watched[xvfb]"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
}

# Starts the program on the X server, in a process group of its own; its exit status lands in
# $E2E_WORK/status.
start_program() {
    mkdir -p -m 700 "$E2E_WORK/runtime"
    rm -f "$E2E_WORK/pid" "$E2E_WORK/status" # a program started before in the same test
    local platform=xcb
    [ "$E2E_UNDER_WINE" = 0 ] || platform=windows
    ( QT_QPA_PLATFORM=$platform XDG_RUNTIME_DIR="$E2E_WORK/runtime" setsid "$@" >"$E2E_WORK/program.log" 2>&1 &
      echo $! >"$E2E_WORK/pid"
      status=0
      wait $! || status=$? # errexit would leave a failed program's status unrecorded
      echo "$status" >"$E2E_WORK/status" ) &
    _e2e_track $!
    poll 10 test -s "$E2E_WORK/pid"
    _e2e_track "$(cat "$E2E_WORK/pid")"
}

# Starts the program as start_program does and sets launcher to the id of its launcher window
# once it is shown.
start_program_at_launcher() {
    start_program "$@"
    launcher=$(wait_mapped "Кварбит")
}

# Waits until the program ends, for at most the given milliseconds; prints its exit status.
wait_program_exit() {
    poll_ms "$1" test -s "$E2E_WORK/status" || return 1
    cat "$E2E_WORK/status"
}

# How long to wait for a window; a program run under valgrind needs more.
E2E_WAIT_SECONDS=${E2E_WAIT_SECONDS:-10}

# Prints the id of the shown window with exactly this title, waiting up to E2E_WAIT_SECONDS for it.
# Qt keeps a hidden 1 x 1 window with the same title, hence --onlyvisible.
wait_mapped() { poll "$E2E_WAIT_SECONDS" _shown_window "$1" || { echo "no window \"$1\" was shown" >&2; return 1; }; }

_shown_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 | grep .; }

# Succeeds when no shown window has this title.
is_unmapped() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# "x y width height" of a window's client area, x and y on the screen.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                             /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}

# "x y width height" of the window manager's frame around a client window: the
# client's ancestor that is a child of the root window.
frame_geometry() {
    local id=$1 root parent
    root=$(xwininfo -root | awk '/Window id/ {print $4}')
    while parent=$(_parent_of "$id") && [ "$parent" != "$root" ]; do id=$parent; done
    client_geometry "$id"
}

_parent_of() { xwininfo -tree -id "$1" | awk '/Parent window id/ {print $4}'; }

# The sizes of the icons a window offers the window manager, e.g. "48x48".
icon_sizes() { xprop -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | xargs; }

# Clicks the left mouse button at a point of the screen.
click_at() { xdotool mousemove "$1" "$2" click 1; }

# Brings a window to the front and sends it the close key, as a user would.
close_window() {
    xdotool windowactivate --sync "$1"
    xdotool key --clearmodifiers alt+F4
}

# Closes a window as close_window does and waits until it is off the screen; the close key goes
# again where a busy machine let it reach another window first.
close_and_wait() {
    local try
    for try in 1 2 3; do
        close_window "$1"
        poll 5 _is_off_screen "$1" && return 0
    done
    echo "window $1 stayed on the screen after three close keys" >&2
    return 1
}

_is_off_screen() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# "r g b" of each point "x y" of the screen given, one line each, read through one GetImage of
# the root window by the small helper the build makes (ImageMagick when it is not at hand).
pixels_at() {
    if [ -n "${E2E_PIXELS:-}" ]; then
        "$E2E_PIXELS" "$@"
        return
    fi
    while [ $# -ge 2 ]; do
        /usr/bin/import -silent -window root -crop "1x1+$1+$2" -depth 8 txt:- \
            | sed -n 's/.*: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
        shift 2
    done
}

pixel_at() { pixels_at "$1" "$2"; }

# How long the program may take to paint what a click changed; a program run under valgrind
# needs more.
E2E_PAINT_MS=${E2E_PAINT_MS:-5000}

# Expects a pixel of the screen to show a colour "r g b", allowing the program up to
# E2E_PAINT_MS to paint it.
expect_pixel() {
    local what=$1 x=$2 y=$3 rgb=$4
    poll_ms "$E2E_PAINT_MS" _pixel_is "$x" "$y" "$rgb" || true
    expect_eq "$what" "$(pixel_at "$x" "$y")" "$rgb"
}

_pixel_is() { [ "$(pixel_at "$1" "$2")" == "$3" ]; }

# Saves the whole screen as a PNG file.
screenshot() { timeout 20 /usr/bin/import -silent -window root "$1"; }

# A window title as a pattern for wait_mapped, with the characters special in a pattern escaped.
title_pattern() { sed 's/[][()+.*?^$|\\]/\\&/g' <<<"$1"; }

# Opens a circuit window by a click at a point of the launcher's client area and expects it
# centred on the screen at its client size. Sets window to its id and wx, wy to the place of
# its client area on the screen.
open_circuit_window() {
    local launcher=$1 title=$2 x=$3 y=$4 width=$5 height=$6 lx ly sw sh root
    read -r lx ly _ _ <<<"$(client_geometry "$launcher")"
    root=$(xwininfo -root | awk '/Window id/ {print $4}')
    read -r _ _ sw sh <<<"$(client_geometry "$root")"
    click_at $((lx + x)) $((ly + y))
    window=$(wait_mapped "$(title_pattern "$title")")
    expect_placed "$title:" "$window" "$(((sw - width) / 2)) $(((sh - height) / 2))" "$width $height"
    read -r wx wy _ _ <<<"$(client_geometry "$window")"
}

# Expects a window's frame at "x y" on the screen and its client area "width height" large;
# the checks are named after what. Under Wine the frame is openbox's, drawn around the place
# Wine gives the client by its own idea of a Windows frame, and lands a few pixels off (on
# Windows itself Qt puts the frame's outer corner exactly where the program asks).
E2E_PLACE_SLACK=$([ "$E2E_UNDER_WINE" = 0 ] && echo 0 || echo 4)
expect_placed() {
    local what=$1 id=$2 x y width height ex ey
    read -r x y _ _ <<<"$(frame_geometry "$id")"
    read -r ex ey <<<"$3"
    if (((x - ex) ** 2 <= E2E_PLACE_SLACK ** 2 && (y - ey) ** 2 <= E2E_PLACE_SLACK ** 2)); then
        [ "$x $y" == "$3" ] || echo "     $what frame at $x $y, within $E2E_PLACE_SLACK px"
        x=$ex y=$ey
    fi
    expect_eq "$what frame position" "$x $y" "$3"
    read -r _ _ width height <<<"$(client_geometry "$id")"
    expect_eq "$what client size" "$width $height" "$4"
}

# Expects the value box whose top-left corner lies at (left, top) of the client area opened
# last to show a colour "r g b". The point 4 pixels in lies inside the frame of a framed box
# and clear of the text.
expect_box() { expect_pixel "$1" $((wx + $2 + 4)) $((wy + $3 + 4)) "$4"; }

# The colours of a value box showing 1 (clYellow) and 0.
one="255 255 0"
zero="238 242 251"

# expect_click WHAT INPUT "left top width height" TABLE: clicks the middle of the input and
# expects each value box of the table, one a line "name left top value", to show its value's
# colour. The input and the boxes lie in a panel at px, py of the client area opened last;
# each check is named "WHAT name after INPUT".
expect_click() {
    local what=$1 input=$2 name left top width height value
    read -r left top width height <<<"$3"
    click_at $((wx + px + left + width / 2)) $((wy + py + top + height / 2))
    while read -r -u 3 name left top value; do
        [ -n "$name" ] || continue
        expect_box "$what $name after $input" $((px + left)) $((py + top)) "$([ "$value" == 1 ] && echo "$one" || echo "$zero")"
    done 3<<<"$4"
}

# Closes the launcher as a user would and expects the program to end with status 0 within
# the given milliseconds of its leaving the screen (by default one second, ten under Wine, whose
# processes take longer to wind down). On a busy machine openbox may drop the close key while
# the focus moves to the launcher (the launcher was active, the program then ended at the next
# key), so the key goes again while the launcher stays on the screen.
E2E_EXIT_MS=$([ "$E2E_UNDER_WINE" = 0 ] && echo 1000 || echo 10000)
expect_exit_on_launcher_close() {
    local ms=${2:-$E2E_EXIT_MS} status
    close_and_wait "$1" || true
    status=$(wait_program_exit "$ms") || status="still running $((ms / 1000)) s after the launcher was closed"
    expect_eq "exit status once the launcher is closed" "$status" "0"
}

# Compares one observed value with the expected one; a mismatch fails the test at the end.
expect_eq() {
    local what=$1 actual=$2 expected=$3
    if [ "$actual" == "$expected" ]; then
        echo "ok   $what: $actual"
    else
        echo "FAIL $what: got \"$actual\", expected \"$expected\""
        E2E_FAILED=1
    fi
}

# Ends the test, failed if any expectation failed.
finish() { exit "$E2E_FAILED"; }

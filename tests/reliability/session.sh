# A short session over the whole program, as a student might have it: every window opened
# from the launcher, inputs clicked, a truth table cell clicked and typed into, a key typed
# into a value box, the trigger clicked by mouse and keyboard, each window closed (hidden),
# one opened again, and the launcher closed while it is shown; every other window of the
# launcher's list opened and closed. Sourced after lib.sh and windowList.sh, with the program
# started and the list loaded; run_session prints the program's exit status.

# Opens a window of the list by a click on its launcher button and sets window, wx and wy to
# its id and the place of its client area on the screen.
_session_open() {
    local x y
    read -r x y <<<"$(listed_button_middle "$1")"
    title=$(listed_title "$1")
    click_at $((lx + x)) $((ly + y))
    window=$(wait_mapped "$(title_pattern "$title")")
    read -r wx wy _ _ <<<"$(client_geometry "$window")"
    visited+=" $1 "
}

# Closes the window opened last and waits until it is hidden.
_session_close() {
    close_window "$window"
    poll "$E2E_WAIT_SECONDS" is_unmapped "$(title_pattern "$title")" || { echo "\"$title\" stayed shown" >&2; return 1; }
}

# Clicks at (x, y) of the client area of the window opened last.
_session_click() { click_at $((wx + $1)) $((wy + $2)); }

run_session() {
    local launcher lx ly window wx wy title visited="" name
    launcher=$(wait_mapped "$(listed_title launcher)")
    read -r lx ly _ _ <<<"$(client_geometry "$launcher")"

    # The gates window: the OR gate's first input (its group box's client area at 354, 32).
    _session_open gates
    _session_click $((354 + 22 + 16)) $((32 + 16 + 15))
    _session_close

    # Half adder v1 (Panel1's client area at 26, 18): input a twice, a truth table cell, typing.
    _session_open halfadder1
    _session_click $((26 + 16 + 16)) $((18 + 16 + 15))
    _session_click $((26 + 16 + 16)) $((18 + 16 + 15))
    _session_click $((184 + 100)) $((368 + 60))
    xdotool type --delay 20 "10"
    _session_close

    # Half adder v2 (Panel1's client area at 34, 18): input b, typing into the sum box.
    _session_open halfadder2
    _session_click $((34 + 16 + 16)) $((18 + 58 + 15))
    _session_click $((34 + 377 + 16)) $((18 + 36 + 10))
    xdotool type --delay 20 "01"
    _session_click $((56 + 100)) $((280 + 60))
    _session_close

    # Full adder (Panel1's client area at 26, 18): inputs a and C1.
    _session_open adder
    _session_click $((26 + 37 + 16)) $((18 + 51 + 15))
    _session_click $((26 + 37 + 16)) $((18 + 17 + 15))
    _session_click $((104 + 300)) $((328 + 100))
    _session_close

    # Trigger (Panel1's client area at 26, 18): Set by mouse, then Reset, then the keyboard.
    _session_open trigger
    _session_click $((26 + 56 + 16)) $((18 + 23 + 14))
    _session_click $((26 + 56 + 16)) $((18 + 249 + 14))
    xdotool key --delay 20 space Tab Return
    _session_close

    # Every other window of the list.
    for name in $(listed_windows); do
        [[ $visited == *" $name "* ]] && continue
        _session_open "$name"
        _session_close
    done

    # About, then the gates window again (shown from hidden), left open.
    _session_open about
    _session_close
    _session_open gates
    _session_click $((354 + 22 + 16)) $((32 + 16 + 15))

    close_window "$launcher"
    wait_program_exit $((E2E_WAIT_SECONDS * 1000)) || echo "still running after the close key"
}

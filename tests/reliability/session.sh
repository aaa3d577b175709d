# A short session over the whole program, as a student might have it: every window opened
# from the launcher, inputs clicked, a truth table cell clicked and typed into, a key typed
# into a value box, the trigger clicked by mouse and keyboard, each window closed (hidden),
# one opened again, and the launcher closed while it is shown. Sourced after lib.sh, with
# the program started; run_session prints the program's exit status.

# Opens the window with this title by a click at (x, y) of the launcher's client area and
# sets window, wx and wy to its id and the place of its client area on the screen.
_session_open() {
    click_at $((lx + $2)) $((ly + $3))
    window=$(wait_mapped "$(title_pattern "$1")")
    read -r wx wy _ _ <<<"$(client_geometry "$window")"
}

# Closes the window opened last and waits until it is hidden.
_session_close() {
    close_window "$window"
    poll "$E2E_WAIT_SECONDS" is_unmapped "$(title_pattern "$1")" || { echo "\"$1\" stayed shown" >&2; return 1; }
}

# Clicks at (x, y) of the client area of the window opened last.
_session_click() { click_at $((wx + $1)) $((wy + $2)); }

run_session() {
    local launcher lx ly window wx wy
    launcher=$(wait_mapped "Кварбит")
    read -r lx ly _ _ <<<"$(client_geometry "$launcher")"

    # The gates window: the OR gate's first input (its group box's client area at 354, 32).
    _session_open "Логические вентили" $((32 + 76)) $((24 + 16))
    _session_click $((354 + 22 + 16)) $((32 + 16 + 15))
    _session_close "Логические вентили"

    # Half adder v1 (Panel1's client area at 26, 18): input a twice, a truth table cell, typing.
    _session_open "Полусумматор (2And + Or + Not)" $((200 + 76)) $((24 + 16))
    _session_click $((26 + 16 + 16)) $((18 + 16 + 15))
    _session_click $((26 + 16 + 16)) $((18 + 16 + 15))
    _session_click $((184 + 100)) $((368 + 60))
    xdotool type --delay 20 "10"
    _session_close "Полусумматор (2And + Or + Not)"

    # Half adder v2 (Panel1's client area at 34, 18): input b, typing into the sum box.
    _session_open "Полусумматор (Xor + And)" $((368 + 76)) $((23 + 16))
    _session_click $((34 + 16 + 16)) $((18 + 58 + 15))
    _session_click $((34 + 377 + 16)) $((18 + 36 + 10))
    xdotool type --delay 20 "01"
    _session_click $((56 + 100)) $((280 + 60))
    _session_close "Полусумматор (Xor + And)"

    # Full adder (Panel1's client area at 26, 18): inputs a and C1.
    _session_open "Сумматор (2Xor + 2And + Or)" $((536 + 76)) $((24 + 16))
    _session_click $((26 + 37 + 16)) $((18 + 51 + 15))
    _session_click $((26 + 37 + 16)) $((18 + 17 + 15))
    _session_click $((104 + 300)) $((328 + 100))
    _session_close "Сумматор (2Xor + 2And + Or)"

    # Trigger (Panel1's client area at 26, 18): Set by mouse, then Reset, then the keyboard.
    _session_open "Триггер (2Nor)" $((704 + 76)) $((24 + 16))
    _session_click $((26 + 56 + 16)) $((18 + 23 + 14))
    _session_click $((26 + 56 + 16)) $((18 + 249 + 14))
    xdotool key --delay 20 space Tab Return
    _session_close "Триггер (2Nor)"

    # About, then the gates window again (shown from hidden), left open.
    _session_open "О программе" $((944 + 22)) $((24 + 16))
    _session_close "О программе"
    _session_open "Логические вентили" $((32 + 76)) $((24 + 16))
    _session_click $((354 + 22 + 16)) $((32 + 16 + 15))

    close_window "$launcher"
    wait_program_exit $((E2E_WAIT_SECONDS * 1000)) || echo "still running after the close key"
}

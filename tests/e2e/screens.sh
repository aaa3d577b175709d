#!/usr/bin/env bash
# One screen of tests/e2e/screens.txt, by its name: the real program on an X server of that size,
# scaled as the row says, with openbox keeping a taskbar's height free at the bottom. Every
# window is opened from its launcher button and must lie wholly within the screen above the
# taskbar, shown at its full size in exactly its own place or at the zoom the row gives; one
# click per circuit window, where the zoom has drawn its input, must colour the boxes as the
# logic core says (kvarbit-clicks; kvarbit-windows --controls tells where they lie). Prints a
# line per window: its frame, its client area and its zoom.
# screens.sh ROW KVARBIT KVARBIT-WINDOWS KVARBIT-PICTURES KVARBIT-CLICKS
row=$1
shift
here=$(dirname "$0")
read -r name screen system_scale taskbar zoom smaller <<<"$(awk -v row="$row" '$1 == row' "$here/screens.txt")"
[ -n "$name" ] || { echo "no row $row in screens.txt" >&2; exit 2; }
width=${screen%x*} height=${screen#*x}
E2E_TASKBAR=$taskbar
source "$here/lib.sh"
source "$here/windowList.sh"
load_window_list "$2"
clicks=$("$4" | tr -d '\r')
controls=$("$2" --controls | tr -d '\r')

# The screen's pixels to one of Qt's: the system's scaling times the teacher's zoom. Qt's pixels
# on this screen, and the part windows may use, in the screen's own pixels.
scale=$(awk -v s="$system_scale" -v z="$zoom" 'BEGIN { print z == "-" ? s : s * z / 100 }')
logical_width=$(awk -v w="$width" -v s="$scale" 'BEGIN { print int(w / s) }')
logical_height=$(awk -v h="$height" -v s="$scale" 'BEGIN { print int(h / s) }')
usable_bottom=$((height - taskbar))

# Every window the program has, each at its full size but those the row shows smaller.
windows=(launcher $(listed_windows) about)
declare -A expect=()
for what in "${windows[@]}"; do expect[$what]="="; done
[ "$smaller" = - ] || for each in $smaller; do
    what=${each%%=*}
    [ -n "${expect[$what]:-}" ] && [[ ${each#*=} =~ ^[0-9]+\.[0-9]{2}$ ]] ||
        { echo "row $row: \"$each\" is no window of the program's at a zoom" >&2; exit 2; }
    expect[$what]=${each#*=}
done

start_x "$width" "$height"
arguments=()
[ "$zoom" = - ] || arguments=(--zoom "$zoom")
# Wine hands WINEQT_ variables to the program as QT_ ones.
start_program_at_launcher env QT_SCALE_FACTOR="$system_scale" WINEQT_SCALE_FACTOR="$system_scale" "$1" "${arguments[@]}"

# A number in the screen's pixels from one in Qt's pixels.
physical() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%d", (n * s >= 0 ? n * s + 0.5 : n * s - 0.5) }'; }
near() { local d=$(($1 - $2)); [ "${d#-}" -le "$3" ]; }
E2E_FIT_SLACK=$((E2E_PLACE_SLACK == 0 ? 0 : E2E_PLACE_SLACK + 4))

# check_window NAME ID: the window whole above the taskbar, at its zoom, in its place where
# it is shown at full size. Sets wx, wy (its client area on the screen) and scale_now, the
# screen's pixels to one of its layout's.
check_window() {
    local what=$1 id=$2 fx fy fw fh cx cy cw ch lw lh z ex ey
    read -r fx fy fw fh <<<"$(frame_geometry "$id")"
    read -r cx cy cw ch <<<"$(client_geometry "$id")"
    read -r lw lh <<<"$(listed_size "$what")"
    z=$(awk -v c="$cw" -v l="$lw" -v s="$scale" 'BEGIN { printf "%.2f", c / l / s }')
    scale_now=$(awk -v c="$cw" -v l="$lw" 'BEGIN { print c / l }')
    wx=$cx wy=$cy
    echo "     $row $what: frame $fw x $fh at ($fx, $fy), client $cw x $ch, zoom $z"
    # Under Wine the frame is openbox's own, drawn around the place Wine gives the client by its
    # idea of a Windows frame: 4 pixels taller than openbox frames the Linux program, and a few
    # pixels off its place (E2E_PLACE_SLACK). It may pass the screen's right and bottom edges
    # by that much; its title bar stays on the screen.
    expect_eq "$row $what: frame within the screen above the taskbar" \
        "$((fx >= -E2E_PLACE_SLACK && fy >= 0 && fx + fw <= width + E2E_FIT_SLACK
            && fy + fh <= usable_bottom + E2E_FIT_SLACK))" 1
    if [ "${expect[$what]}" != = ]; then
        # Within a hundredth: the frame's size under Wine or another theme moves it a little.
        expect_eq "$row $what: zoom" "$(awk -v z="$z" -v e="${expect[$what]}" \
            'BEGIN { print (z - e) ^ 2 <= 0.0001 + 1e-9 ? e : z }')" "${expect[$what]}"
        return
    fi
    expect_eq "$row $what: full size" "$cw $ch" "$(physical "$lw" "$scale") $(physical "$lh" "$scale")"
    if [ "$what" = launcher ]; then
        ex=$(physical 10 "$scale") ey=$ex
    else
        ex=$(physical $(((logical_width - lw) / 2)) "$scale") ey=$(physical $(((logical_height - lh) / 2)) "$scale")
    fi
    # Qt rounds positions to the screen's pixels its own way at a fractional scale.
    if near "$fx" "$ex" $((E2E_PLACE_SLACK + 1)) && near "$fy" "$ey" $((E2E_PLACE_SLACK + 1)); then ex=$fx ey=$fy; fi
    expect_eq "$row $what: its own place" "$fx $fy" "$ex $ey"
}

# The middle of a span of the layout that starts at $1 and is $2 long.
middle() { awk -v a="$1" -v b="$2" 'BEGIN { print a + b / 2 }'; }

# The point of the screen a point of the window's layout is drawn at.
at() { awk -v x="$1" -v y="$2" -v s="$scale_now" -v wx="$wx" -v wy="$wy" 'BEGIN { printf "%d %d", wx + x * s, wy + y * s }'; }

check_window launcher "$launcher"
launcher_x=$wx launcher_y=$wy launcher_scale=$scale_now

for what in "${windows[@]:1}"; do
    read -r bx by <<<"$(listed_button_middle "$what")"
    click_at $(awk -v x="$bx" -v y="$by" -v s="$launcher_scale" -v lx="$launcher_x" -v ly="$launcher_y" \
        'BEGIN { printf "%d %d", lx + x * s, ly + y * s }')
    window=$(wait_mapped "$(title_pattern "$(listed_title "$what")")") || { E2E_FAILED=1; continue; }
    check_window "$what" "$window"
    # Its click: the input's middle, then a point of each box 5 pixels in from its corner.
    while IFS=$'\t' read -r -u 3 _ role control value; do
        read -r left top w h <<<"$(awk -F'\t' -v w="$what" -v c="$control" '$1 == w && $2 == c { print $3 }' <<<"$controls")"
        if [ "$role" = input ]; then
            click_at $(at "$(middle "$left" "$w")" "$(middle "$top" "$h")")
        else
            read -r px py <<<"$(at $((left + 5)) $((top + 5)))"
            expect_pixel "$row $what: $control after the click" "$px" "$py" "$([ "$value" = 1 ] && echo "$one" || echo "$zero")"
        fi
    done 3< <(awk -F'\t' -v name="$what" '$1 == name' <<<"$clicks")
    close_and_wait "$window" || E2E_FAILED=1
done

expect_exit_on_launcher_close "$launcher"
finish

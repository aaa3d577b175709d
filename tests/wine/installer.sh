#!/usr/bin/env bash
# installer.sh MSI KVARBIT-WINDOWS: the Windows installer under Wine as a school's administrator
# runs it, on a private X server: a silent per-machine install into Program Files with the Start
# menu shortcuts «Кварбит» and «Кварбит — крупно» and an entry among the installed programs; the
# program started from each shortcut's target, its launcher at the size kvarbit-windows lists,
# the second one's half as big again; a silent removal that leaves nothing behind.
E2E_UNDER_WINE=1
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/windowList.sh"
msi=$(realpath "$1")
# Before the X server starts: the tool's Wine session is its own (scripts/test-windows).
load_window_list "$2"
read -r launcher_width launcher_height <<<"$(listed_size launcher)"
# Each side at the large shortcut's zoom, rounded as the program rounds it.
large() { awk -v n="$1" 'BEGIN { printf "%d", n * 1.5 + 0.5 }'; }
wine_run="$(dirname "$0")/../../scripts/wine-run"

programs="$WINEPREFIX/drive_c/Program Files/Kvarbit"
# A per-machine install puts the shortcut into the Start menu of all users; Wine's installer
# takes the installing user's Start menu for it.
start_menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
# In byte order, whatever the locale's collation makes of the space and the full stop.
shortcuts() { find "${start_menus[@]}" -maxdepth 1 -name 'Кварбит*.lnk' 2>/dev/null | LC_ALL=C sort; }
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The values under a key of the registry and the keys below it, as reg.exe lists them (the
# registry's files lag behind the running Wine server).
registry_key() { "$wine_run" reg query "$1" /s 2>/dev/null | tr -d '\r' || true; }

_ended() { ! kill -0 "$1" 2>/dev/null; }

start_x 1920 1080
status=0
"$wine_run" msiexec /i "$msi" /qn || status=$?
expect_eq "msiexec /i status" "$status" "0"
expect_eq "installed files" "$(cd "$programs" && find . -type f | sort | xargs)" \
    "$(cd "$(dirname "$msi")/$(basename "$msi" .msi)" && find . -type f | sort | xargs)"
expect_eq "Start menu shortcuts" "$(shortcuts | xargs -d '\n' -n1 basename | xargs -d '\n')" "Кварбит — крупно.lnk Кварбит.lnk"
shortcut=$(shortcuts | grep '/Кварбит.lnk$')
entry=$(registry_key "$uninstall_key")
expect_eq "installed programs: version" "$(grep -o 'DisplayVersion.*' <<<"$entry" | xargs)" "DisplayVersion REG_SZ 1.0"
expect_eq "installed programs: publisher" "$(grep -c 'Publisher.*REG_SZ' <<<"$entry")" "1"

# The shortcut opened as Explorer opens it.
start_program "$wine_run" start /unix "$shortcut"
launcher=$(wait_mapped "Кварбит")
expect_eq "the shortcut starts the installed program" \
    "$(tr '\0' ' ' <"/proc/$(xdotool getwindowpid "$launcher")/cmdline" | grep -o 'Program Files.Kvarbit.kvarbit.exe')" \
    'Program Files\Kvarbit\kvarbit.exe'
expect_eq "the launcher at its size" "$(client_geometry "$launcher" | cut -d' ' -f3,4)" "$launcher_width $launcher_height"
# Files in use would stay behind until Windows restarts.
close_and_end() {
    local program
    program=$(xdotool getwindowpid "$1")
    close_window "$1"
    poll 20 _ended "$program" || echo "the program still runs" >&2
}
close_and_end "$launcher"

start_program "$wine_run" start /unix "$(shortcuts | grep 'крупно.lnk$')"
launcher=$(wait_mapped "Кварбит")
expect_eq "the large shortcut's launcher half as big again" "$(client_geometry "$launcher" | cut -d' ' -f3,4)" \
    "$(large "$launcher_width") $(large "$launcher_height")"
close_and_end "$launcher"

status=0
"$wine_run" msiexec /x "$msi" /qn || status=$?
expect_eq "msiexec /x status" "$status" "0"
expect_eq "left in Program Files" "$(ls -A "$WINEPREFIX/drive_c/Program Files" | grep -c Kvarbit)" "0"
expect_eq "left in the Start menu" "$(shortcuts)" ""
expect_eq "left among installed programs" "$(registry_key "$uninstall_key" | grep -c 'DisplayVersion.*1\.0')" "0"
expect_eq "left in the machine's registry" "$(registry_key 'HKLM\Software\Kvarbit' | grep -c REG_)" "0"
finish

#!/usr/bin/env bash
# installer.sh MSI: the Windows installer under Wine as a school's administrator runs it, on a
# private X server: a silent per-machine install into Program Files with the Start menu
# shortcut «Кварбит» and an entry among the installed programs; the program started from the
# shortcut's target; a silent removal that leaves nothing behind.
E2E_UNDER_WINE=1
source "$(dirname "$0")/../e2e/lib.sh"
msi=$(realpath "$1")
wine_run="$(dirname "$0")/../../scripts/wine-run"

programs="$WINEPREFIX/drive_c/Program Files/Kvarbit"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Кварбит.lnk"
uninstall_key='Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\{'

# The lines of the machine's registry under a key, as Wine keeps them in system.reg.
registry_key() { awk -v key="$1" 'index($0, "[" key) == 1 {on = 1; next} /^\[/ {on = 0} on' "$WINEPREFIX/system.reg"; }

start_x 1920 1080
status=0
"$wine_run" msiexec /i "$msi" /qn || status=$?
expect_eq "msiexec /i status" "$status" "0"
expect_eq "installed files" "$(cd "$programs" && find . -type f | sort | xargs)" \
    "$(cd "$(dirname "$msi")/$(basename "$msi" .msi)" && find . -type f | sort | xargs)"
expect_eq "Start menu shortcut" "$([ -f "$shortcut" ] && echo present)" "present"
entry=$(registry_key "$uninstall_key")
expect_eq "installed programs: version" "$(grep -o '"DisplayVersion"="[^"]*"' <<<"$entry")" '"DisplayVersion"="1.0"'
expect_eq "installed programs: publisher" "$(grep -c '"Publisher"=' <<<"$entry")" "1"

# The shortcut opened as Explorer opens it.
start_program "$wine_run" start /unix "$shortcut"
launcher=$(wait_mapped "Кварбит")
expect_eq "the shortcut starts the installed program" \
    "$(tr '\0' ' ' <"/proc/$(xdotool getwindowpid "$launcher")/cmdline" | grep -o 'Program Files.Kvarbit.kvarbit.exe')" \
    'Program Files\Kvarbit\kvarbit.exe'
close_window "$launcher"
poll 20 is_unmapped "Кварбит" || true

status=0
"$wine_run" msiexec /x "$msi" /qn || status=$?
expect_eq "msiexec /x status" "$status" "0"
expect_eq "left in Program Files" "$(ls -A "$WINEPREFIX/drive_c/Program Files" | grep -c Kvarbit)" "0"
expect_eq "left in the Start menu" "$([ -e "$shortcut" ] && echo present)" ""
expect_eq "left among installed programs" "$(registry_key "$uninstall_key" | grep -c Kvarbit)" "0"
expect_eq "left in the machine's registry" "$(registry_key 'Software\\\\Kvarbit' | wc -l)" "0"
finish

#!/usr/bin/env bash
# The real program under strace on a real X server, through a session over every window:
# it opens no file but the system's libraries, fonts, locale, icon, X data and Qt's
# translations, writes none, reads no configuration of its own, starts no other program and
# opens no socket but its connection to the X server.
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/windowList.sh"
source "$(dirname "$0")/session.sh"
load_window_list "$2"

program=$(realpath "$1")
home="$E2E_WORK/home"
mkdir -p "$home"

start_x 1920 1080
# A fresh home, so that whatever the program looks for there shows as its own; a desktop
# without a D-Bus session bus, as on a plain X server.
HOME="$home" start_program env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS strace -f -qq -s 512 -o "$E2E_WORK/trace" \
    -e trace=%file,%network,%process -e signal=none "$program"
status=$(run_session)
expect_eq "exit status once the launcher is closed" "$status" "0"
trace="$E2E_WORK/trace"

# Every path the program tried to open, found or not, and whether for writing.
opened=$(grep -E ' (open|openat|creat)\(' "$trace" | sed -E 's/^[0-9]+ +//' || true)
allowed="^(/etc/ld\.so\.cache\$|/lib/|/lib64/|/usr/lib/|/usr/lib64/|/usr/local/lib/)" # libraries, Qt's plugins
allowed+="|^$(dirname "$program")/[a-z]+\$" # Qt's plugin folders looked for beside the program
allowed+="|^(/usr/share/fonts|/usr/local/share/fonts|/usr/share/fontconfig|/etc/fonts|/var/cache/fontconfig)(/|\$)"
allowed+="|^$home/(\.fonts|\.fonts\.conf|\.fontconfig|\.cache/fontconfig|\.config/fontconfig|\.local/share/fonts)(/|\$)"
allowed+="|^(/usr/share/locale|/usr/share/X11/locale|/usr/share/i18n|/usr/share/zoneinfo)(/|\$)|^/etc/localtime\$"
allowed+="|^(/usr/share/icons|/usr/share/pixmaps|$home/\.icons|$home/\.local/share/icons)(/|\$)" # icons, cursors
# The cursor theme's last folder in libxcb-cursor's search path, which Qt 6.8 (Debian 13) loads
# cursors with; Debian 12's Qt 6.4 does without it.
allowed+="|^/usr/X11R6/lib/X11/icons/"
# The X display's resources, keyboard data and compose sequences.
allowed+="|^/usr/share/X11/|^$home/(\.Xdefaults|\.Xdefaults-[^/]*|\.Xauthority|\.XCompose|\.config/XCompose)\$"
# Qt's own texts in Russian.
allowed+="|^/usr/share/qt6/translations/"
# Qt's own logging rules, read by every Qt program.
allowed+="|^(/usr/share/qt6/qtlogging\.ini|/etc/xdg/QtProject/qtlogging\.ini|$home/\.config/QtProject/qtlogging\.ini)\$"
allowed+="|^(/proc/self/|/proc/[0-9]+/|/sys/devices/system/cpu/)|^(/dev/null|/dev/urandom)\$"
strays=$(sed -nE 's/^[a-z]+\((AT_FDCWD, )?"([^"]*)".*/\2/p' <<<"$opened" | grep -vE "$allowed" | sort -u || true)
expect_eq "files opened outside libraries, fonts, locale, icons and X data" "$strays" ""

# Fontconfig brings its caches up to date where a font folder changed after they were made, as
# one does on a fresh system when a package's scripts add files to a folder: the system's
# cache, which it may not write, then the user's, old and new place. That is fontconfig's own.
font_caches="\"(/var/cache/fontconfig|$home/\.cache/fontconfig|$home/\.fontconfig)(/|\")|\"$home/\.cache\""
writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC' <<<"$opened" | grep -vE "$font_caches" || true)
expect_eq "files opened for writing" "$writes" ""
changes=$(grep -E ' (mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat2?|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|fchownat|utimensat)\(' "$trace" \
    | grep -vE "\"$E2E_WORK/runtime\"|$font_caches" || true) # Qt makes sure the runtime folder it was given exists
expect_eq "files and folders made, removed or changed" "$changes" ""

# Its own name anywhere but in the program's own path (and the folders above it, which finding
# that path reads: a checkout may be named kvarbit), the X resources named after the machine,
# which may be named so too, and the test's work folder. Fontconfig 2.15 (Debian 13) asks for
# the working directory as it reads its configuration, 2.14 (Debian 12) does not: that is the
# test's, which may be in a checkout named kvarbit.
above=() folder=$(dirname "$program")
while [ "$folder" != / ]; do
    above+=(-e "s|\"$folder\"|\"<bin>\"|g")
    folder=$(dirname "$folder")
done
own=$(sed -e "s|$E2E_WORK/|<work>/|g" -e "s|\"$(dirname "$program")/|\"<bin>/|g" "${above[@]}" \
    -e "s|/\.Xdefaults-$(uname -n)\"|/.Xdefaults-<host>\"|g" -e "s| getcwd(\"$PWD\"| getcwd(\"<cwd>\"|" "$trace" \
    | grep -iE '"[^"]*(kvarbit|Кварбит)[^"]*"' | grep -vE '"<bin>/(kvarbit|[a-z]+)"' || true)
expect_eq "configuration of its own looked for" "$own" ""

sockets=$(grep -E ' socket\(' "$trace" | grep -v 'socket(AF_UNIX, SOCK_STREAM' || true)
expect_eq "sockets other than local stream sockets" "$sockets" ""
connects=$(grep -E ' connect\(' "$trace" | grep -vE 'sun_path=@?"/tmp/\.X11-unix/X[0-9]+"' || true)
expect_eq "connections other than to the X server" "$connects" ""
expect_eq "connections to the X server" "$(grep -cE ' connect\(' "$trace")" "1"

programs=$(grep -E ' (execve|execveat)\(' "$trace" | grep -vF "execve(\"$program\"" || true)
expect_eq "other programs started" "$programs" ""
forks=$(grep -E ' (clone|clone3|fork|vfork)\(' "$trace" | grep -v 'CLONE_THREAD' || true)
expect_eq "processes forked" "$forks" ""

[ "$E2E_FAILED" -eq 0 ] || cp "$trace" "$E2E_WORK/trace.kept"
finish

#!/usr/bin/env bash
# The Debian package as a user gets it: built by CPack from the build folder, passed by
# lintian without an error or a warning, and, unpacked into a scratch root, holding exactly
# the files an installed Kvarbit needs, with programs that run from there.
# Usage: debianPackage.sh BUILD_DIR APPLICATION_ID
set -euo pipefail
source "$(dirname "$0")/installedFiles.sh"
build=$1 id=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/kvarbit-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL $*"; failed=1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/kvarbit_*.deb)
echo "built ${deb##*/}"

lintian --fail-on error,warning --display-info "$deb" || fail "lintian found errors or warnings"

dpkg-deb -f "$deb" Section | grep -qx education || fail "section is not education"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra; do
    grep -qw -- "$needed" <<<"$depends" || fail "Depends lacks $needed"
done

dpkg-deb -x "$deb" "$work/root"
expected=$(installed_files /usr "$id")
actual=$(files_under "$work/root" "")
if [ "$actual" != "$expected" ]; then
    fail "the package's files differ from the expected ones:"
    diff <(echo "$expected") <(echo "$actual") || true
fi

# The unpacked, stripped picture tool runs and writes every picture, as the built one does.
mkdir "$work/pictures" "$work/built"
"$work/root/usr/bin/kvarbit-pictures" "$work/pictures" || fail "kvarbit-pictures failed"
"$build/tools/kvarbit-pictures" "$work/built"
[ "$(ls "$work/pictures")" == "$(ls "$work/built")" ] || fail "kvarbit-pictures did not write every picture"

exit "$failed"

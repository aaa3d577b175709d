#!/usr/bin/env bash
# The Windows resources as the MinGW resource compiler reads them: the script compiles, the
# manifest is well-formed XML (Windows refuses to start a program whose manifest is not), and
# the compiled resources hold the icon at its ten sizes, the manifest and the version.
# Usage: windowsResources.sh WINDOWS_DIR (where kvarbit.rc, kvarbit.manifest and kvarbit.ico are)
set -euo pipefail
dir=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kvarbit-rc.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
expect() { grep -q -- "$2" "$work/kvarbit.rc.txt" || { echo "FAIL the resources lack $1"; failed=1; }; }

xmllint --noout "$dir/kvarbit.manifest"
x86_64-w64-mingw32-windres -I "$dir" -i "$dir/kvarbit.rc" -O coff -o "$work/kvarbit.res.o"
x86_64-w64-mingw32-windres -I "$dir" -i "$dir/kvarbit.rc" -O res -o "$work/kvarbit.res"
x86_64-w64-mingw32-windres -J res -i "$work/kvarbit.res" -O rc -o "$work/kvarbit.rc.txt"

expect "the icon at its ten sizes" 'Has 10 elements'
expect "the manifest" 'RT_MANIFEST'
expect "the manifest's asInvoker" 'level=""asInvoker""'
expect "the version information" 'VALUE "ProductVersion"'
exit "$failed"

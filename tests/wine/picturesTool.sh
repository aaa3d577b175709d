#!/usr/bin/env bash
# picturesTool.sh WINDOWS_TOOL LINUX_TOOL: kvarbit-pictures.exe under Wine writes into a folder
# whose name is Cyrillic and has spaces, the same PNG pixels as the Linux tool; its PDF pages;
# SVG refused plainly, as that build has no Qt Svg; and its failures with the Linux tool's
# messages and exit codes.
set -uo pipefail
windows=$(realpath "$1") linux=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/kvarbit-pictures.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
failed=0
expect_eq() {
    if [ "$2" == "$3" ]; then echo "ok   $1"; else echo "FAIL $1: got \"$2\", expected \"$3\""; failed=1; fi
}
# The tool's status and its messages, lines without the carriage returns Windows ends them with.
run() { local status=0; "$@" 2>"$work/errors" >/dev/null || status=$?; echo "$status $(tr -d '\r' <"$work/errors")"; }

folder="Картинки для урока"
for format in png pdf; do
    mkdir -p "$folder/$format" "linux/$format"
    expect_eq "$format into \"$folder\"" "$(run "$windows" "$folder/$format" --format "$format")" "0 "
    "$linux" "linux/$format" --format "$format"
    expect_eq "$format files" "$(ls "$folder/$format" | xargs)" "$(ls "linux/$format" | xargs)"
done
for file in linux/png/*.png; do
    name=$(basename "$file")
    expect_eq "$name as on Linux" "$(compare -metric AE "$file" "$folder/png/$name" null: 2>&1)" "0"
done
for file in "$folder"/pdf/*.pdf; do
    expect_eq "$(basename "$file") page" "$(pdfinfo "$file" | sed -n 's/^Page size: *//p')" \
        "$(pdfinfo "linux/pdf/$(basename "$file")" | sed -n 's/^Page size: *//p')"
done
mkdir -p "$folder/windows"
expect_eq "--windows into \"$folder\"" "$(run "$windows" "$folder/windows" --windows)" "0 "
mkdir -p linux/windows
"$linux" linux/windows --windows
expect_eq "window files" "$(ls "$folder/windows" | xargs)" "$(ls linux/windows | xargs)"
for file in linux/windows/*.png; do
    expect_eq "$(basename "$file") size" "$(identify -format %wx%h "$folder/windows/$(basename "$file")")" \
        "$(identify -format %wx%h "$file")"
done

expect_eq "svg refused" "$(run "$windows" "$folder" --format svg)" \
    "2 kvarbit-pictures: SVG is not in this build, which was made without Qt Svg: use --format png or pdf
Help: kvarbit-pictures --help"
expect_eq "help says so" "$("$windows" --help | tr -d '\r' | grep -c 'not in this build')" "1"

# The tool's own messages are the same; where the system refuses a file, its reason is the
# system's own words.
touch "a file"
for case in "missing" "a file"; do
    expect_eq "failure: $case" "$(run "$windows" "$case")" "$(run "$linux" "$case")"
done
mkdir -p "blocked/and.png"
expect_eq "failure: a folder where and.png goes" "$(run "$windows" blocked | cut -d: -f1-2)" \
    "1 kvarbit-pictures: cannot write blocked/and.png"
exit $failed

#!/usr/bin/env bash
# The AppStream metadata as appstreamcli validates it, pedantic and strict: nothing may be
# reported but the one note each release gives on the developer's two forms, which the file
# carries both of so that each release's software centres name the developer.
# appstreamcli validate METAINFO-FILE
set -uo pipefail
report=$(appstreamcli validate --no-net --pedantic --strict "$1" 2>&1)
status=$?
echo "$report"
# AppStream 0.16 (Debian 12) does not know <developer>; 1.0 (Debian 13) calls <developer_name>
# deprecated.
case $(appstreamcli --version) in
*" 0."*) expected="unknown-tag developer" ;;
*) expected="developer-name-tag-deprecated" ;;
esac
others=$(grep -E '^[EWIP]: ' <<<"$report" | grep -v ":[0-9]*: $expected\$")
notes=$(grep -cE "^I: .*:[0-9]+: $expected\$" <<<"$report")
if [ -n "$others" ] || [ "$notes" -ne 1 ]; then
    echo "FAIL the metadata has other issues than the one expected note ($expected), or not that note once (exit $status)"
    exit 1
fi
echo "ok   only the expected note: $expected"

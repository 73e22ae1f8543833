#!/usr/bin/env bash
# A desktop entry and an AppStream metainfo file as the freedesktop validators
# judge them: fails on any error, warning or info; hints and pedantic notes pass.
# Usage: validate.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop=$1 metainfo=$2
status=0
out=$(desktop-file-validate "$desktop" 2>&1) || status=1
echo "$out"
grep -Eq ': (error|warning): ' <<<"$out" && status=1
appstreamcli validate --no-net --pedantic --strict "$metainfo" || status=1
exit $status

#!/usr/bin/env bash
# Splits a program as Debian's packages ship it: OUT_DIR/NAME, stripped, and
# its debug symbols in OUT_DIR/debug/.build-id/XX/YYYY.debug, where debuggers
# look for them by the program's build id.
#
# Usage: split-debug.sh PROGRAM OUT_DIR
set -euo pipefail
program=$1 out=$2
id=$(readelf -n "$program" | awk '/Build ID/ { print $3 }')
[[ -n $id ]] || { echo "$0: $program has no build id" >&2; exit 1; }
rm -rf "$out" # a debug file of an earlier build is never shipped
debug=$out/debug/.build-id/${id:0:2}/${id:2}.debug
mkdir -p "$(dirname "$debug")"
objcopy --only-keep-debug --compress-debug-sections "$program" "$debug"
chmod 644 "$debug"
strip --remove-section=.comment --remove-section=.note --strip-unneeded -o "$out/${program##*/}" "$program"

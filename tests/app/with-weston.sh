#!/bin/sh
# Runs a test program as a native Wayland client of a headless weston of its
# own, on a 1024 × 768 output without a panel, as a kiosk laptop shows the
# program. Exits 77 (skipped) where weston or Qt's Wayland plugin is missing.
set -u
if ! command -v weston >/dev/null 2>&1; then
    echo "SKIP: weston is not installed"
    exit 77
fi
runtime=$(mktemp -d) || exit 1
trap 'kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\n' >"$runtime/weston.ini"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=kvistum --width=1024 --height=768 \
    --use-pixman --config="$runtime/weston.ini" >"$runtime/weston.log" 2>&1 &
weston=$!
tries=0
until [ -S "$runtime/kvistum" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$weston" 2>/dev/null; then
        echo "weston did not start:"
        cat "$runtime/weston.log"
        exit 1
    fi
    sleep 0.1
done
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=kvistum QT_QPA_PLATFORM=wayland "$@"
exit $?

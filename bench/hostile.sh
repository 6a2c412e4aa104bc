#!/usr/bin/env bash
# Every exercise window on hostile content (see tests/support/HostileContent.h):
# runs tst_hostile once per kind of content, in the build given (a Release
# build with -DKVISTUM_TESTS=ON -DKVISTUM_BENCH=ON for figures that mean
# anything), and prints each window's slowest event (opening it, a click, a
# key, a timer tick, with everything the event set off), how long opening it
# once more then takes, and the peak memory of the run.
#
#   bench/hostile.sh BUILD_DIR [KIND...]
set -euo pipefail
build=${1:?usage: bench/hostile.sh BUILD_DIR [KIND...]}
shift
kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || kinds=(many-lines long-lines huge-line line-breaks random-bytes pictures fifos)
for kind in "${kinds[@]}"; do
    KVISTUM_HOSTILE_TIMES=1 QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
        /usr/bin/time -f "$kind: %e s in all, peak RSS %M KB" \
        "$build/tests/app/tst_hostile" "everyWindowTakesHostileContent:$kind" 2>&1 \
        | sed -n -e 's/^QINFO  : [^)]*) //p' -e '/peak RSS/p' -e '/^FAIL/,+2p'
done

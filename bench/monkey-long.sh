#!/usr/bin/env bash
# The long monkey run: every exercise window driven by random clicks, keys and
# timer ticks for 30 minutes (or $1 seconds) under the sanitizers, from a
# random seed (or $2). Prints the seed first; a failure names it with the
# window and step, so `bench/monkey-long.sh SECONDS SEED` replays it.
# Needs the test build: scripts/test.sh (or its build-test folder).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-1800}
seed=${2:-$(( (RANDOM << 15 | RANDOM) & 0x7fffffff ))}
echo "monkey: seed $seed, $seconds s"
# QtTest stops a test function after five minutes unless told otherwise.
QTEST_FUNCTION_TIMEOUT=$(( (seconds + 600) * 1000 )) \
KVISTUM_MONKEY_SEED=$seed KVISTUM_MONKEY_SECONDS=$seconds QT_QPA_PLATFORM=offscreen \
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$root/build-test/tests/app/tst_monkey" -maxwarnings 0 2>&1 | grep -v 'does not support raise()'

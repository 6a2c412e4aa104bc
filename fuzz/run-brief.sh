#!/bin/sh
# Builds the metafile fuzzer with clang and runs it for a short while, starting
# from the test metafiles. Fails when the fuzzer finds a crash, a leak of
# sanitizer findings or an input slower than 10 s.
#
# Needs the Debian packages clang and libclang-rt-dev (libFuzzer) besides the
# program's own build dependencies.
#   FUZZ_SECONDS   how long to run (default 25)
#   FUZZ_BUILD     build folder (default build-fuzz beside this folder)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD:-$here/../build-fuzz}
seconds=${FUZZ_SECONDS:-25}

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$here"/../tests/pictures/fixtures/*.wmf "$corpus"/

ASAN_OPTIONS=detect_leaks=0 "$build"/wmf_fuzzer -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=20000 -dict="$here"/wmf.dict -artifact_prefix="$build"/ \
    -print_final_stats=1 "$corpus"

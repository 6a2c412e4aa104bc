#!/bin/sh
# Builds the fuzzers with clang, or runs one of them for a short while from
# its seed corpus. Fails when the fuzzer finds a crash, a broken promise
# (abort), a sanitizer finding or an input slower than 10 s.
#
#   run-brief.sh build           configure and build every fuzzer
#   run-brief.sh NAME            run NAME_fuzzer: wmf, text, lists or settings
#
# Needs the Debian packages clang and libclang-rt-dev (libFuzzer) besides the
# program's own build dependencies.
#   FUZZ_SECONDS   how long to run (default 25)
#   FUZZ_BUILD     build folder (default build-fuzz beside this folder)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$here/..
build=${FUZZ_BUILD:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-25}
name=${1:?usage: run-brief.sh build|wmf|text|lists|settings}

if [ "$name" = build ]; then
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    exec cmake --build "$build" -j2
fi

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
options=""
case $name in
    wmf)
        cp "$root"/tests/pictures/fixtures/*.wmf "$corpus"/
        options="-max_len=20000 -dict=$here/wmf.dict" ;;
    text|lists)
        # The default lists and help texts: real encodings, marks and line ends.
        for f in "$root"/content/*.txt "$root"/content/Hjelp/*.hlp; do cp "$f" "$corpus"/; done
        options="-max_len=4096" ;;
    settings)
        cp "$here"/corpus/settings/* "$corpus"/
        options="-max_len=4096" ;;
    *)
        echo "run-brief.sh: no fuzzer called $name" >&2; exit 2 ;;
esac

# shellcheck disable=SC2086 # options are words
ASAN_OPTIONS=detect_leaks=0 "$build/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 $options -artifact_prefix="$build/$name-" -print_final_stats=1 "$corpus"

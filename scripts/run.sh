#!/usr/bin/env bash
# Builds Kvistum and its default content folder, then starts the program on it.
# Extra arguments go to the program, e.g. scripts/run.sh --screen 1024x768
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KVISTUM_EXTRA_PACKAGES=()
source "$root/scripts/prerequisites.sh"

build=$root/build
cmake -S "$root" -B "$build" -G Ninja "${compiler_cache[@]}" -DCMAKE_BUILD_TYPE=Release -DKVISTUM_TESTS=OFF >/dev/null
cmake --build "$build" --target kvistum content
exec "$build/kvistum" --dir "$build/content" "$@"

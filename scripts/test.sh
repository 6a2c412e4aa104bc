#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test through CTest: the unit and window tests, the check of the
# default content folder, and a short fuzzing run of the metafile reader.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KVISTUM_EXTRA_PACKAGES=(
    clang libclang-rt-14-dev           # libFuzzer for the fuzzing runs
    poppler-utils                      # pdfinfo and pdftotext read the printed sheets back
    desktop-file-utils appstream groff # the install tree's checks
    cups                               # a private CUPS scheduler for the printing test
    dpkg-dev lintian                   # the packages' build and check
    xvfb x11-utils                     # the main window as the desktop sees it, on a real X server
    weston qt6-wayland                 # a headless Wayland compositor for the Wayland test
)
source "$root/scripts/prerequisites.sh"

build=$root/build-test
cmake -S "$root" -B "$build" -G Ninja "${compiler_cache[@]}" -DCMAKE_BUILD_TYPE=Debug -DKVISTUM_SANITIZE=ON \
      -DKVISTUM_TESTS=ON -DKVISTUM_CONTENT_DIR="$build/content" >/dev/null
cmake --build "$build"
cd "$build"
ctest --output-on-failure --timeout 600 "$@"

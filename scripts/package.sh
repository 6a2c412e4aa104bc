#!/usr/bin/env bash
# Builds the Debian package kvistum_VERSION_ARCH.deb in build-package/:
# a Release build of the program, its default content, desktop entry, icons,
# AppStream metadata and manual page, with its dependencies computed from the
# libraries it links. Install it with: sudo apt install ./build-package/kvistum_*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KVISTUM_EXTRA_PACKAGES=(dpkg-dev) # dpkg-shlibdeps computes the library dependencies
source "$root/scripts/prerequisites.sh"

build=$root/build-package
cmake -S "$root" -B "$build" -G Ninja "${compiler_cache[@]}" -DCMAKE_BUILD_TYPE=Release \
      -DKVISTUM_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build"
cd "$build"
cpack -G DEB >/dev/null
ls "$build"/kvistum_*.deb

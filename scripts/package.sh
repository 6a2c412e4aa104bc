#!/usr/bin/env bash
# Builds the Debian packages in build-package/: kvistum_VERSION_ARCH.deb (the
# program, its desktop entry, icons, AppStream metadata and manual page, with
# its dependencies computed from the libraries it links), kvistum-data_VERSION_all.deb
# (the default content) and kvistum-dbgsym_VERSION_ARCH.deb (the program's
# debug symbols). The program is built with Debian's build flags, and the
# packages are checked with lintian. Install them with:
#   sudo apt install ./build-package/kvistum_*.deb ./build-package/kvistum-data_*.deb
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KVISTUM_EXTRA_PACKAGES=(dpkg-dev lintian) # dpkg-buildflags, dpkg-shlibdeps; the packages' check
source "$root/scripts/prerequisites.sh"

# Debian's flags: hardening (fortify, stack protector, relro, bindnow) and
# debug symbols, which the packaging strips into the dbgsym package.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags=$(cd "$root" && dpkg-buildflags --get CPPFLAGS && dpkg-buildflags --get CXXFLAGS)
build=$root/build-package
cmake -S "$root" -B "$build" -G Ninja "${compiler_cache[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="${flags//$'\n'/ }" -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      -DKVISTUM_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build"
cd "$build"
rm -f ./*.deb
cpack -G DEB >/dev/null
"$root/dist/check-lintian.sh" ./*.deb
ls "$build"/*.deb

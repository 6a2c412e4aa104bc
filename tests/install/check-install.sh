#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree a package
# is made from: every file in its place, the desktop entry and the AppStream
# metadata valid, the manual page readable, and the installed program finding
# its content from its own location.
#
# Usage: check-install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
expect() { [[ -e $prefix/$1 ]] || { echo "missing: $1"; fail=1; }; }
id=no.kvistum.Kvistum
for f in bin/kvistum \
         share/kvistum/content/LeseOrd1.txt share/kvistum/content/SetUp.def \
         share/kvistum/content/LydFiler/Open1.wav share/kvistum/content/Hjelp/Info1.hlp \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg \
         share/icons/hicolor/64x64/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
         share/man/man1/kvistum.1.gz share/doc/kvistum/copyright share/doc/kvistum-data/copyright \
         share/doc/kvistum/changelog.gz share/doc/kvistum/changelog.Debian.gz; do
    expect "$f"
done
[[ -x $prefix/bin/kvistum ]] || { echo "bin/kvistum is not executable"; fail=1; }

# The package ships the default settings, never a developer's own.
cmp -s "$source/content/SetUp.def" "$prefix/share/kvistum/content/SetUp.def" \
    || { echo "share/kvistum/content/SetUp.def is not the default settings file"; fail=1; }
[[ ! -e $prefix/share/kvistum/content/.content-build-files ]] \
    || { echo "the content build's own record was installed"; fail=1; }

# PNG icons of the size their folder names (width and height from the IHDR chunk).
for size in 64 128; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [[ $dims == "${size}x$size" ]] || { echo "$png is $dims, not ${size}x$size"; fail=1; }
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail=1
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
    || { appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"; fail=1; }
man_warnings=$(zcat "$prefix/share/man/man1/kvistum.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
[[ -z $man_warnings ]] || { echo "manual page: $man_warnings"; fail=1; }

# Started from a folder without content, the installed program runs on the
# installed content folder, which is complete.
if ! out=$(cd "$elsewhere" && ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/kvistum" --check-content); then
    echo "the installed program did not find a complete content folder:"; echo "$out" | tail -5; fail=1
fi
exit $fail

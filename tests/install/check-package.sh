#!/usr/bin/env bash
# The Debian packages scripts/package.sh makes, as a user gets them.
#
#   build    builds the packages twice in WORK: from a clone of the tree
#            under test (committed or not), then after one more commit
#   lintian  lintian finds no error or warning, and only the infos
#            dist/lintian-infos explains (dist/check-lintian.sh)
#   upgrade  the later packages install over the earlier ones in a scratch
#            root; their version grows and is the program's --version; the
#            program is stripped and its debug symbols are in kvistum-dbgsym
#
# Usage: check-package.sh build|lintian|upgrade WORK SOURCE_DIR [CONTENT_DIR]
# The build starts from CONTENT_DIR, a built content folder, when given: the
# content build then finds nothing to do, and only the program is compiled.
set -euo pipefail
mode=$1 work=$2 source_dir=$(cd "$3" && pwd -P) content=${4:-}
command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }

commit() { git -C "$work/src" -c user.name=Test -c user.email=test@example.invalid commit -q --allow-empty "$@"; }

# Builds the packages into $work/$1.
package() {
    "$work/src/scripts/package.sh" >"$work/$1.log" 2>&1 || { tail -n 30 "$work/$1.log"; return 1; }
    mkdir -p "$work/$1"
    mv "$work/src/build-package"/*.deb "$work/$1/"
}

case $mode in
build)
    rm -rf "$work" && mkdir -p "$work"
    if [[ $(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) == "$source_dir" ]]; then
        git clone -q "$source_dir" "$work/src"
    else
        mkdir "$work/src" && git -C "$work/src" init -q
    fi
    # The files of the tree under test, as they are now.
    (cd "$source_dir" && git ls-files -z -c -o --exclude-standard 2>/dev/null || find . -path ./build\* -prune -o -path ./node_modules -prune -o -path ./.cache -prune -o -type f -print0) |
        tar -C "$source_dir" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$work/src" -xf -
    git -C "$work/src" add -A && commit -m "The tree under test"
    # The picture set and the voices the tree under test already has.
    [[ -d $source_dir/node_modules ]] && ln -s "$source_dir/node_modules" "$work/src/node_modules"
    export KVISTUM_CONTENT_CACHE=$source_dir/.cache/content-voices
    if [[ -n $content ]]; then
        mkdir -p "$work/src/build-package" && cp -a "$content" "$work/src/build-package/content"
    fi
    package earlier
    commit -m "A later commit"
    package later
    ;;
lintian)
    "$source_dir/dist/check-lintian.sh" "$work"/later/*
    ;;
upgrade)
    fail=0
    version() { dpkg-deb -f "$1" Version; }
    old=$(version "$work"/earlier/kvistum_*.deb) new=$(version "$work"/later/kvistum_*.deb)
    dpkg --compare-versions "$new" gt "$old" || { echo "the later build's version $new is not above $old"; fail=1; }

    # A scratch root with an empty package database; the libraries the
    # program links come from this machine.
    root=$work/root
    rm -rf "$root" && mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
    touch "$root/var/lib/dpkg/status"
    unpack() {
        dpkg --root="$root" --force-not-root --force-depends --log=/dev/null -i "$@" >"$work/dpkg.log" 2>&1 ||
            { cat "$work/dpkg.log"; return 1; }
    }
    unpack "$work"/earlier/kvistum_*.deb "$work"/earlier/kvistum-data_*.deb
    unpack "$work"/later/kvistum_*.deb "$work"/later/kvistum-data_*.deb
    installed=$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Version} ${Version}\n' kvistum kvistum-data | sort -u)
    [[ $installed == "$new $new" ]] || { echo "installed after the upgrade: $installed, not $new"; fail=1; }
    says=$("$root/usr/bin/kvistum" --version)
    [[ $says == "kvistum ${new%-*}" ]] || { echo "kvistum --version says \"$says\" in package $new"; fail=1; }
    [[ -d $root/usr/share/kvistum/content/LydFiler ]] || { echo "the content was not installed"; fail=1; }

    # Stripped, with its symbols in the dbgsym package under its build id.
    program=$root/usr/bin/kvistum
    sections=$(readelf -S "$program")
    grep -qE '\.(symtab|debug_info)' <<<"$sections" && { echo "usr/bin/kvistum is not stripped"; fail=1; }
    id=$(readelf -n "$program" | awk '/Build ID/ { print $3 }')
    symbols=$work/symbols && rm -rf "$symbols" && dpkg-deb -x "$work"/later/kvistum-dbgsym_*.deb "$symbols"
    debug=$symbols/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
    if [[ -z $id || ! -f $debug ]]; then
        echo "kvistum-dbgsym has no debug file for build id '$id'"; fail=1
    elif ! grep -q '\.debug_info' <<<"$(readelf -S "$debug" 2>/dev/null)"; then
        echo "${debug#"$symbols"} holds no debug information"; fail=1
    fi
    exit $fail
    ;;
*) echo "usage: $0 build|lintian|upgrade WORK SOURCE_DIR [CONTENT_DIR]" >&2; exit 2 ;;
esac

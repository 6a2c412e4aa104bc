#!/usr/bin/env bash
# Runs the set-up part of scripts/run.sh, test.sh and package.sh as a fresh
# machine would: from a clean clone, on a PATH without the tools a script uses
# only when they are there (ccache, npm, sudo), with every package missing and
# apt-get stubbed. Each script must get as far as configuring its build.
# Then a failing step must be named, never a silent exit.
#
# Usage: check-setup.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

clone=$work/clone
if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    git clone -q "$source_dir" "$clone"
    # The scripts as they stand in the tree under test, committed or not.
    cp -r "$source_dir/scripts/." "$clone/scripts/"
else
    mkdir -p "$clone" && cp -r "$source_dir/scripts" "$clone/"
fi

# A PATH of links to every program on this one but the optional tools, and
# stubs for what would change the machine or do the real build.
bin=$work/bin
mkdir -p "$bin"
IFS=: read -ra dirs <<<"$PATH"
for d in "${dirs[@]}"; do
    for f in "$d"/*; do
        n=${f##*/}
        case $n in ccache | sccache | distcc | npm | npx | sudo) continue ;; esac
        [[ -x $f && ! -d $f && ! -e $bin/$n ]] && ln -s "$f" "$bin/$n"
    done
done
log=$work/calls
stub() { rm -f "$bin/$1"; printf '#!/bin/sh\necho "%s $*" >>"%s"\n%s\n' "$1" "$log" "$2" >"$bin/$1"; chmod +x "$bin/$1"; }
stub dpkg-query 'exit 1'                      # nothing is installed
stub apt-get 'exit ${APT_STATUS:-0}'
stub sudo 'exec "$@"'                         # only used when not root
for tool in cmake cpack ctest; do stub "$tool" 'exit 0'; done

fail=0
for script in run.sh test.sh package.sh; do
    : >"$log"
    out=$(cd "$work" && PATH=$bin "$clone/scripts/$script" 2>&1) || true
    if ! grep -q '^apt-get install' "$log"; then
        echo "$script: did not install the missing packages"; fail=1
    fi
    if ! grep -q '^cmake -S' "$log"; then
        echo "$script stopped before configuring its build:"; printf '%s\n' "$out" | tail -n 5; fail=1
    fi
    if grep -q 'ccache' "$log"; then
        echo "$script: asked for ccache where there is none"; fail=1
    fi

    # A failing step is told: the command and its status, in one line.
    : >"$log"
    out=$(cd "$work" && APT_STATUS=100 PATH=$bin "$clone/scripts/$script" 2>&1) && status=0 || status=$?
    if ((status == 0)) || grep -q '^cmake' "$log"; then
        echo "$script: went on after apt-get failed"; fail=1
    elif ! grep -qE 'apt-get.*failed with status 100' <<<"$out"; then
        echo "$script: a failed apt-get was not told:"; printf '%s\n' "$out" | tail -n 3; fail=1
    fi
done
exit $fail

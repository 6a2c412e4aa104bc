#!/usr/bin/env bash
# Builds a complete program folder from content/: the lists, the help texts (Hjelp),
# the pictures (Figurer, from the npm package @twemoji/svg) and every sound the program
# asks for (LydFiler, OrdListe, spoken by espeak-ng's Norwegian voice).
#
# Usage: tools/build-content.sh OUT_DIR
#
# Needs bash, coreutils, espeak-ng, node and npm. Incremental: each sound is kept in a
# cache under the key of its text and voice (.cache/content-voices in the repository,
# or $KVISTUM_CONTENT_CACHE), so only new or changed texts are spoken again, and a file
# of OUT_DIR is written only when it changes. Files that an earlier build made and this
# one no longer makes are removed; nothing else in OUT_DIR is touched.
set -euo pipefail

if [[ $# -ne 1 || -z $1 ]]; then
    echo "usage: $0 OUT_DIR" >&2
    exit 2
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mkdir -p -- "$1"
out=$(cd -- "$1" && pwd)
cache=${KVISTUM_CONTENT_CACHE:-$root/.cache/content-voices}
record=.content-build-files   # what this script made in OUT_DIR, for the next run
started=$SECONDS

for tool in espeak-ng node npm; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done

# The picture set, pinned by package-lock.json.
twemoji=$root/node_modules/@twemoji/svg
if [[ ! -f $twemoji/package.json || $root/package-lock.json -nt $root/node_modules/.package-lock.json ]]; then
    (cd "$root" && npm ci --no-audit --no-fund --loglevel=error)
fi

# Speech options are part of every sound's cache key.
voice_options=(-v nb -s 150)
voice_id="espeak-ng $(espeak-ng --version | head -n 1) ${voice_options[*]}"

plan=$(node "$root/tools/content-plan.mjs" "$root/content" "$twemoji" "$voice_id")

mkdir -p "$cache"
declare -A made=()
written=0 spoken=0

# Copies $1 to OUT_DIR/$2 unless the same file is already there.
place() {
    local target=$out/$2
    made[$2]=1
    if ! cmp -s -- "$1" "$target"; then
        mkdir -p -- "$(dirname -- "$target")"
        cp -- "$1" "$target.part"
        mv -- "$target.part" "$target"
        written=$((written + 1))
    fi
}

# Speaks $3 into the cache file of key $1 unless it is there, then places it as $2.
say() {
    local key=$1 target=$2 amplitude=$3 text=$4
    local cached=$cache/$key.wav
    if [[ ! -f $cached ]]; then
        printf '%s' "$text" | espeak-ng "${voice_options[@]}" -a "$amplitude" --stdin -w "$cached.part"
        mv -- "$cached.part" "$cached"
        spoken=$((spoken + 1))
    fi
    place "$cached" "$target"
}

while IFS=$'\t' read -r kind a b c d; do
    case $kind in
        copy) place "$a" "$b" ;;
        say) say "$a" "$b" "$c" "$d" ;;
        *) echo "$0: unknown plan line: $kind" >&2; exit 1 ;;
    esac
done <<< "$plan"

# A new folder starts with the default settings, so the first start greets
# nobody with a missing-file message; a folder's own settings are kept.
if [[ ! -e $out/SetUp.def ]]; then
    cp -- "$root/content/SetUp.def" "$out/SetUp.def"
    written=$((written + 1))
fi

# Remove what an earlier build made and this one no longer makes.
removed=0
if [[ -f $out/$record ]]; then
    while IFS= read -r old; do
        [[ -n $old && $old != /* && $old != *..* && -z ${made[$old]:-} ]] || continue
        rm -f -- "$out/$old"
        removed=$((removed + 1))
    done < "$out/$record"
fi
printf '%s\n' "${!made[@]}" | LC_ALL=C sort > "$out/$record"

echo "Content folder $out: ${#made[@]} files ($written written, $spoken sounds spoken," \
     "$removed removed) in $((SECONDS - started)) s."

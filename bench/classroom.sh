#!/usr/bin/env bash
# A class on one folder: PUPILS copies of the program started at once on one
# content folder, each changing a setting and ending (tests/app/classroom_pupil:
# the program's own start-up and exit, the splash's designed wait skipped),
# KILLS of them killed (half at a random moment of their start, half as soon
# as their save begins); ROUNDS such lessons.
# After each lesson it checks that SetUp.def is byte for byte the file one of
# them saved, that every start read a whole file, and counts what was left
# beside it; at the end one more start must leave nothing. It prints each
# lesson's times to the menu and of the saves.
#
#   bench/classroom.sh BUILD_DIR [PUPILS=30] [KILLS=8] [ROUNDS=3]
#
# BUILD_DIR: a build with -DKVISTUM_TESTS=ON (Release for figures that mean
# anything) and its content folder.
set -euo pipefail
build=${1:?usage: bench/classroom.sh BUILD_DIR [PUPILS] [KILLS] [ROUNDS]}
pupils=${2:-30}
kills=${3:-8}
rounds=${4:-3}
pupil=$build/tests/app/classroom_pupil
[ -x "$pupil" ] || { echo "no $pupil: build with -DKVISTUM_TESTS=ON" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/klasse
cp -r "$build/content" "$folder"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config ASAN_OPTIONS=detect_leaks=0

# The lines a pupil printed, as the file they stand for.
field() { sed -n "s/^$1 //p" "$2" | sed 's/|/\r\n/g' | head -c -1; }
left() { find "$folder" -maxdepth 1 -name 'SetUp.def.*' | wc -l; }
stats() { sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%s min %.0f, median %.0f, max %.0f ms (%d)\n", label, v[1], v[int((NR + 1) / 2)], v[NR], NR }' label="$1"; }

"$pupil" "$folder" 99 > "$work/first.out" 2>/dev/null # the folder's file, as the program saves it
failures=0
for round in $(seq 1 "$rounds"); do
    out=$work/round$round
    mkdir -p "$out"
    cp "$folder/SetUp.def" "$out/before"
    # Which pupils are killed, and how: half at a random moment of the first
    # 3 s (their start), half as soon as their save begins. The latter write
    # through a pipe that a watcher reads as the lines come, so that it kills
    # at once, without polling.
    victims=($(shuf -i "0-$((pupils - 1))" -n "$kills"))
    declare -A how=()
    for j in "${!victims[@]}"; do how[${victims[$j]}]=$((j % 2 == 0 ? 1 : 2)); done
    pids=() watchers=()
    for i in $(seq 0 $((pupils - 1))); do
        if [ "${how[$i]:-0}" = 2 ]; then
            mkfifo "$out/$i.pipe"
            "$pupil" "$folder" "$i" > "$out/$i.pipe" 2>/dev/null &
            pids+=($!)
            (pid=$!
             while IFS= read -r line; do
                 printf '%s\n' "$line" >> "$out/$i.out"
                 [[ $line == saving* ]] && kill -9 "$pid" 2>/dev/null || true
             done < "$out/$i.pipe") &
            watchers+=($!)
        else
            "$pupil" "$folder" "$i" > "$out/$i.out" 2>/dev/null &
            pids+=($!)
            if [ "${how[$i]:-0}" = 1 ]; then
                (sleep "$((RANDOM % 3)).$(printf '%03d' $((RANDOM % 1000)))"; kill -9 "${pids[$i]}" 2>/dev/null || true) &
                watchers+=($!)
            fi
        fi
    done
    wait "${pids[@]}" 2>/dev/null || true
    wait "${watchers[@]}" 2>/dev/null || true

    ended=0 inSave=0 saved=()
    for i in $(seq 0 $((pupils - 1))); do
        grep -q '^saved ' "$out/$i.out" && ended=$((ended + 1))
        grep -q '^saving ' "$out/$i.out" && ! grep -q '^saved ' "$out/$i.out" && inSave=$((inSave + 1))
        if grep -q '^saving ' "$out/$i.out"; then field saving "$out/$i.out" > "$out/$i.saving"; saved+=("$out/$i.saving"); fi
    done
    whole=no
    for f in "$out/before" "${saved[@]}"; do cmp -s "$f" "$folder/SetUp.def" && whole=yes && break; done
    torn=0
    for i in $(seq 0 $((pupils - 1))); do
        grep -q '^read ' "$out/$i.out" || continue
        field read "$out/$i.out" > "$out/$i.read"
        ok=no
        for f in "$out/before" "${saved[@]}"; do cmp -s "$f" "$out/$i.read" && ok=yes && break; done
        [ $ok = yes ] || torn=$((torn + 1))
    done
    [ $whole = yes ] && [ $torn = 0 ] || failures=$((failures + 1))
    echo "lesson $round: $pupils started, $ended ended, $((pupils - ended)) killed ($inSave in their save); SetUp.def one pupil's whole file: $whole; starts that read no whole file: $torn; temporary files left: $(left)"
    cat "$out"/*.out | sed -n 's/^menu //p' | stats "  time to the menu:"
    cat "$out"/*.out | sed -n 's/^cpu //p' | stats "  processor time to the menu:"
    cat "$out"/*.out | sed -n 's/^saved //p' | stats "  save at exit:"
done
"$pupil" "$folder" 100 > "$work/last.out" 2>/dev/null
echo "after the next start: temporary files left: $(left)"
[ "$(left)" = 0 ] || failures=$((failures + 1))
exit $((failures > 0))

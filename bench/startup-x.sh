#!/usr/bin/env bash
# Start-up and memory where users have them: bench_startup on a real X server
# (Xvfb) at each screen size, with a sound server (a private PulseAudio
# playing to a null sink) and with none (SDL's dummy driver), RUNS times each.
# Prints every run's figures, then the medians.
#
# Usage: bench/startup-x.sh BUILD_DIR [RUNS] [WxH...]
# Needs xvfb and pulseaudio.
set -euo pipefail
build=$1 runs=${2:-5}
shift $(($# < 2 ? $# : 2))
screens=("$@")
((${#screens[@]})) || screens=(1024x768 1920x1080)
bench=$build/bench/bench_startup content=$build/content

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/pulse.pa" <<EOF
load-module module-null-sink sink_name=nullsink
load-module module-native-protocol-unix socket=$work/native auth-anonymous=1
set-default-sink nullsink
EOF
HOME=$work pulseaudio -n -F "$work/pulse.pa" --exit-idle-time=-1 --daemonize=no 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -S $work/native ]] && break; sleep 0.1; done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

for screen in "${screens[@]}"; do
    Xvfb -displayfd 3 -noreset -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    pids+=("$xvfb")
    for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
    for sound in pulseaudio dummy; do
        : >"$work/figures"
        for ((i = 1; i <= runs; i++)); do
            out=$(DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=$sound \
                  PULSE_SERVER=unix:$work/native "$bench" "$content" 2>/dev/null)
            echo "$out" | sed "s/^/[$screen $sound $i] /"
            beyond=$(sed -n 's/.*beyond it: \([0-9.-]*\) ms/\1/p' <<<"$out")
            cpu=$(sed -n 's/.* ms wall, \([0-9.]*\) ms processor/\1/p' <<<"$out")
            after=$(sed -n 's/^after every window opened once: RSS \([0-9.]*\) MB.*/\1/p' <<<"$out")
            echo "$beyond $cpu $after" >>"$work/figures"
        done
        printf '%s, %s: beyond the designed wait %s ms, processor %s ms, RSS after every window %s MB (medians of %d)\n' \
            "$screen" "$sound" "$(cut -d' ' -f1 "$work/figures" | median)" \
            "$(cut -d' ' -f2 "$work/figures" | median)" "$(cut -d' ' -f3 "$work/figures" | median)" "$runs" \
            >>"$work/summary"
    done
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    : >"$work/display"
done
cat "$work/summary"

#!/usr/bin/env bash
# Processor time of the program and of the sound server while nothing plays:
# a private PulseAudio server with a null sink (nothing reaches a speaker, no
# desktop session needed), the program on a copy of the content folder under a
# private X server, measured on the main menu and then in the first task of
# "Skrivetrening" (opened with Ctrl+F1) after its sounds have ended; then the
# start-up time of a sound (bench_sound) on the same server.
#
#   bench/idle-sound.sh [BUILD_DIR] [SECONDS] [DISPLAY_NUMBER]
#
# Needs pulseaudio, Xvfb and xdotool (apt-get install pulseaudio xvfb xdotool).
set -euo pipefail
build=$(realpath "${1:-build-bench}")
seconds=${2:-10}
display=:${3:-61}
for tool in pulseaudio Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is needed: apt-get install pulseaudio xvfb xdotool" >&2; exit 2; }
done

run=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$run"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$run XDG_CONFIG_HOME=$run/config PULSE_SERVER=unix:$run/native
export SDL_AUDIODRIVER=pulseaudio DISPLAY=$display
pulseaudio -n --daemonize=no --log-level=info --exit-idle-time=-1 --use-pid-file=no --system=no \
    --load="module-null-sink sink_name=bench" \
    --load="module-native-protocol-unix socket=$run/native auth-anonymous=1" \
    2>"$run/pulse.log" &
server=$!
pids+=("$server")
Xvfb "$display" -noreset -screen 0 1024x768x24 2>/dev/null &
pids+=("$!")
sleep 2

cp -r "$build/content" "$run/content"
# A settings file, so no message box waits for a click before the menu.
[[ -e $run/content/SetUp.def ]] || printf 'SisteTema = 1\r\n' >"$run/content/SetUp.def"
"$build/kvistum" --dir "$run/content" &
program=$!
pids+=("$program")

ticks=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
measure() { # what
    local p0 s0 p1 s1
    p0=$(cpu "$program"); s0=$(cpu "$server")
    sleep "$seconds"
    p1=$(cpu "$program"); s1=$(cpu "$server")
    awk -v what="$1" -v n="$seconds" -v p=$((p1 - p0)) -v s=$((s1 - s0)) -v t="$ticks" \
        'BEGIN { printf "%-34s program %.2f CPU-s, sound server %.2f CPU-s per %d s\n", what, p / t, s / t, n }'
}

sleep 8 # the splash, the opening sound, the menu
measure "main menu"
xdotool key ctrl+F1
sleep 5 # the task's first sounds end
measure "first writing task, not playing"
echo "sound server clients with a stream during the run: $(grep -c 'Created input' "$run/pulse.log" || true)"
if [[ -x $build/bench/bench_sound ]]; then "$build/bench/bench_sound"; fi

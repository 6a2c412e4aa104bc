#!/usr/bin/env bash
# Starts the program on a real X server (Xvfb) and reads what the desktop
# sees of its main menu window: the WM_CLASS the desktop entry names as its
# StartupWMClass, and an icon (_NET_WM_ICON) taken from the icon theme where
# the theme has the program's icon, and the program's own drawing otherwise.
#
# Usage: check-desktop-window.sh KVISTUM CONTENT_DIR DESKTOP_FILE
# Exits 77 (skipped) where Xvfb or xprop is not installed.
set -euo pipefail
kvistum=$1 content=$2 desktop=$3
for tool in Xvfb xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (xvfb, x11-utils)"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -noreset: an X server resets when its last client leaves, and a client that
# connects during the reset is refused. The polling xwininfo below is such a
# client, so without it the program's own connection could fail at random.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")
export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0
# The opening sound drains at once: the menu comes right after the splash.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=0 SDL_DISKAUDIOFILE=/dev/null

# An icon theme whose program icon is plain red, to tell it from the twig.
theme=$work/theme/icons/hicolor
mkdir -p "$theme/scalable/apps"
printf '[Icon Theme]\nName=Hicolor\nDirectories=scalable/apps\n\n[scalable/apps]\nSize=64\nType=Scalable\nMinSize=8\nMaxSize=512\n' \
    >"$theme/index.theme"
echo '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill="#ff0000"/></svg>' \
    >"$theme/scalable/apps/no.kvistum.Kvistum.svg"

wanted_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ -n $wanted_class ]] || { echo "$desktop names no StartupWMClass"; exit 1; }

fail=0
# Starts the program with XDG_DATA_DIRS=$1, finds its main menu window and
# prints its class and the first pixels of its icon; stops the program.
main_window_properties() {
    local folder=$work/content-$RANDOM
    cp -r "$content" "$folder"
    XDG_DATA_DIRS=$1 "$kvistum" --dir "$folder" >"$work/out" 2>&1 &
    local pid=$! window=
    for _ in $(seq 600); do # a minute: a sanitizer build on a busy machine is slow
        window=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Kvistum 11 - ".*/\1/p' | head -1)
        [[ -n $window ]] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z $window ]]; then
        echo "no main menu window appeared"; cat "$work/out"
    else
        xprop -id "$window" -notype WM_CLASS
        # The icon as numbers: width, height, then one ARGB value a pixel.
        xprop -id "$window" -notype -f _NET_WM_ICON 32c ' = $0+' _NET_WM_ICON | cut -c1-2000
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

for case in theme drawn; do
    if [[ $case == theme ]]; then dirs=$work/theme:/usr/share; else dirs=$work/nothing; fi
    props=$(main_window_properties "$dirs")
    if [[ $props == "no main menu window appeared"* ]]; then
        echo "$case: $props"; fail=1; continue
    fi
    class=$(sed -n 's/^WM_CLASS = "\([^"]*\)", "\([^"]*\)"$/\2/p' <<<"$props")
    [[ $class == "$wanted_class" ]] \
        || { echo "$case: WM_CLASS class is '$class', the desktop entry says '$wanted_class'"; echo "$props"; fail=1; }
    icon=$(sed -n 's/^_NET_WM_ICON = //p' <<<"$props" | tr -d ' ' | tr ',' '\n' | sed -n '3,$p')
    [[ -n $icon ]] || { echo "$case: the window has no icon"; fail=1; continue; }
    red=$(grep -cx '4294901760' <<<"$icon" || true) # 0xffff0000
    if [[ $case == theme && $red -eq 0 ]]; then
        echo "theme: the icon is not the icon theme's"; fail=1
    elif [[ $case == drawn && $red -ne 0 ]]; then
        echo "drawn: red pixels where the twig is drawn"; fail=1
    fi
done
exit $fail

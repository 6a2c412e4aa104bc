# Sourced by run.sh, test.sh and package.sh: installs what the build needs on
# Debian 12, and only what is missing, so a second run goes straight to the build.

# A step that fails says which one, in one line, instead of ending the script
# silently under `set -e`. errtrace carries the trap into functions.
set -o errtrace
trap 'status=$?; echo "${0##*/}: line $LINENO: \"$BASH_COMMAND\" failed with status $status" >&2' ERR

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev
    libsdl2-dev
    libcups2-dev       # asks the print service what became of each job
    fonts-liberation   # "Arial" resolves to the metric-compatible Liberation Sans
    espeak-ng          # the voices of the default content
)
packages+=("${KVISTUM_EXTRA_PACKAGES[@]}")
command -v npm >/dev/null || packages+=(nodejs npm) # the picture set comes from npm

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Rebuilds reuse earlier compilations when ccache is there; nothing needs it.
# (An `if`, not `&&`: as the last line of a sourced file, a failed `&&` test
# would make the file return 1 and end the caller on a machine without ccache.)
compiler_cache=()
if command -v ccache >/dev/null; then
    compiler_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

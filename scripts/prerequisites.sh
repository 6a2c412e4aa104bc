# Sourced by run.sh and test.sh: installs what the build needs on Debian 12,
# and only what is missing, so a second run goes straight to the build.

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev
    libsdl2-dev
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
compiler_cache=()
command -v ccache >/dev/null && compiler_cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# Sourced by play, check and .ci/run, from the project's root: the packages, and how to build.

play_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libegl1 libegl-mesa0 libgl1 libgl1-mesa-dri libgles2
    libopenal-dev libsndfile1-dev libcurl4-openssl-dev libcpp-httplib-dev ca-certificates xdg-utils
    nlohmann-json3-dev libutfcpp-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
    jsonnet librsvg2-bin libjpeg-turbo-progs netpbm fonts-roboto-unhinted
    abcmidi fluidsynth timgm6mb-soundfont lame sox xfonts-base
)
check_packages=("${play_packages[@]}" clang-format xvfb xauth xdotool libx11-dev desktop-file-utils)

# Installs those of the given Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [[ -e build/build.ninja ]] ||
            echo "This is not a Debian system. Install what matches these packages: $*" >&2
        return 0
    fi

    local installed package missing=() as_root=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "As root, please run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # One unreachable source fails the update, though the others may have all that we need.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# build <preset> <its folder> [target]
build() {
    forget_a_moved_cache "$2"
    [[ -e $2/build.ninja && -e $2/CMakeCache.txt ]] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --parallel "$jobs" --target "${3:-all}"
}

# The cache of a clone that was moved or renamed names the old place: CMake refuses it, and the build's rules
# would write there. So that folder is configured afresh, as CMake asks. Like CMake, it takes a path through a
# link to this very folder for its own.
forget_a_moved_cache() {
    local made_in
    [[ -e $1/CMakeCache.txt ]] || return 0
    made_in=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$1/CMakeCache.txt")
    [[ ! $made_in -ef $1 ]] || return 0
    echo "$1 was configured in $made_in; configuring it again here"
    rm -rf "$1/CMakeCache.txt" "$1/CMakeFiles"
}

run_tests() {
    ctest --preset "$1" --parallel "$jobs" --progress --no-tests=error
}

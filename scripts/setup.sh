# Shared set-up of run.sh and test.sh: install the Debian packages still
# missing, then configure and build into a build folder. Sourced, not run.

# Packages every build needs.
BUILD_PACKAGES="cmake make g++ qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev fonts-ipafont-gothic"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Installing packages needs root: run this script as root or install sudo." >&2
        exit 1
    fi
}

# Installs exactly the given packages that are not installed yet.
ensure_packages() {
    missing=""
    for package in "$@"; do
        if ! dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed'; then
            missing="$missing $package"
        fi
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    as_root apt-get update -qq
    # shellcheck disable=SC2086
    as_root apt-get install -y -qq --no-install-recommends $missing
}

# configure_and_build <build folder> [cmake options...]
configure_and_build() {
    build_dir=$1
    shift
    if [ ! -f "$build_dir/CMakeCache.txt" ]; then
        cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
    cmake --build "$build_dir" --parallel "$(nproc)"
}

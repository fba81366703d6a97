# Shared by the scripts beside it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those packages of a list file that are missing: the ones above its first "## name" heading, or, given a
# name, the ones under that heading.
install_packages() {
    local wanted missing=() package as_root=()
    wanted=$(awk -v want="${2:-}" '/^## /{section=$2; next} {sub(/#.*/, "")} section==want' "$1")
    for package in $wanted; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${#missing[@]} Debian packages..."
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Builds the given targets (or everything) with a CMake preset, and leaves the build folder in $build.
build_preset() {
    local preset=$1
    shift
    build=$root/build-$preset
    [[ $preset != default ]] || build=$root/build
    install_packages "$root/packages.txt"
    [[ -f $build/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    ninja -C "$build" "$@"
}

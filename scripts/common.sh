# Shared by the scripts beside it. Leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the named Debian packages that are missing.
need() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=() asroot=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || asroot=(sudo)
    "${asroot[@]}" apt-get update -qq </dev/null
    "${asroot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y "${missing[@]}" </dev/null
}

# Configures and builds one preset; further arguments go to the build.
build() {
    need g++ make cmake
    cmake --preset "$1" >/dev/null </dev/null
    cmake --build --preset "$1" --parallel "$(nproc)" "${@:2}" </dev/null
}

# What ./run and ./test share: installing the missing packages, and building.
# Source it from the repository's root.

jobs=${ULVO_JOBS:-$(nproc)}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the named packages that are missing.
install_packages() {
    local installed missing
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    missing=$(printf '%s\n' "$@" | grep -vxFf <(echo "$installed") || true)
    [ -n "$missing" ] || return 0
    echo "Installing" $missing
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends $missing
}

# Prints the package names of a list file.
packages_in() {
    grep -v -e '^#' -e '^$' "$1"
}

# The servers of the tests and the sample. A Node that is there already serves, wherever it is from.
install_servers() {
    local folder=tools/servers
    command -v node >/dev/null || install_packages nodejs
    [ ! -f "$folder/node_modules/.package-lock.json" ] || return 0  # npm writes it last.
    command -v npm >/dev/null || install_packages npm
    (cd "$folder" && npm ci --loglevel=error)
}

set_up() {
    install_packages $(packages_in tools/packages.txt)
    install_servers
}

# configure FOLDER [CMAKE OPTION...]: once; Ninja keeps the configuration fresh afterwards.
configure() {
    local folder=$1
    shift
    [ -f "$folder/build.ninja" ] ||
        cmake -S . -B "$folder" -G Ninja --log-level=WARNING -DULVO_WERROR="${CI:-OFF}" "$@"
}

build() {
    configure build
    cmake --build build -j "$jobs" "$@"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    local folder=$1
    shift
    ctest --test-dir "$folder" -j "$jobs" --progress --output-on-failure --no-tests=error "$@"
}

# What the CI scripts share. Each begins with
#
#   source "$(dirname "$0")/lib.sh"
#
# and is then at the top of the repository, stops at the first command that
# fails, and has the functions below. The packages a script needs come from
# ./deps, which holds the one list of them.
set -euo pipefail
cd "$(dirname "$0")/.."

export CI="${CI:-true}"
export DEBIAN_FRONTEND=noninteractive
script="${0##*/}"
started=$SECONDS

fail() {
    echo "$script: $*" >&2
    exit 1
}

step() {
    echo "== $* (at $((SECONDS - started)) s)"
}

# For the scripts that install or remove a package of their own.
needroot() {
    [ "$(id -u)" -eq 0 ] || fail "run me as root: $*"
}

# apt-get, waiting up to ten minutes for another apt-get or dpkg that holds
# dpkg's lock, rather than failing at once.
aptget() {
    apt-get -o DPkg::Lock::Timeout=600 "$@"
}

# What the scripts of this folder begin with: strict mode, their folder ($here), a scratch folder of
# their own ($scratch, removed when they exit) and fail. Sourced first: . "$(dirname "$0")/scratch.sh"
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

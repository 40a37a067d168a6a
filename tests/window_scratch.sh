# What the window game's scripts begin with: strict mode, the game ($game) and its folder ($gamedir)
# from their arguments, a scratch folder ($work, the working folder) holding links to the game's files,
# the processes they start ($pids) killed with $kill_signal (TERM unless set) and the folder removed
# when they exit, SDL's dummy sound device, and fail.
# Sourced first: . "$(dirname "$0")/window_scratch.sh"
set -euo pipefail
game=$1 gamedir=$2
work=$(mktemp -d)
pids=()
kill_signal=${kill_signal:-TERM}
trap 'for p in "${pids[@]}"; do kill -"$kill_signal" "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for f in data.dat intro.mod music1.mod music2.mod music3.mod music4.mod; do ln -s "$gamedir/$f" "$work/$f"; done
cd "$work"
export SDL_AUDIODRIVER=dummy  # a device whose thread mixes, as a sound card's does
unset SDL_VIDEODRIVER

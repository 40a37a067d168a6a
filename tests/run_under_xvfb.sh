#!/usr/bin/env bash
# Runs a command under an X server of its own. The server picks a free display itself and says
# which (-displayfd), so runs at the same time on one machine never share or kill each other's.
set -euo pipefail
fifo=$(mktemp -u)
mkfifo "$fifo"
# -noreset: a test that closes its window and opens it again finds the server there, not resetting.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r display <"$fifo"
DISPLAY=":$display" "$@"

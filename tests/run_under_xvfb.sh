#!/usr/bin/env bash
# Runs a command under an X server of its own. The server picks a free display itself and says
# which (-displayfd), so runs at the same time on one machine never share or kill each other's.
# With --wm first, a window manager (openbox) runs on it too. XVFB_SCREEN sets its size (WxHxDEPTH).
set -euo pipefail
wm=
if [[ ${1:-} == --wm ]]; then wm=openbox; shift; fi
fifo=$(mktemp -u)
mkfifo "$fifo"
# -noreset: a test that closes its window and opens it again finds the server there, not resetting.
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1920x1080x24}" -nolisten tcp -noreset 3>"$fifo" 2>/dev/null &
server=$!
manager=
trap 'kill $manager "$server" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r display <"$fifo"
export DISPLAY=":$display"
if [[ -n $wm ]]; then
  # It announces itself on the root window before it has finished starting; a window mapped in
  # between may never be managed, and SDL then waits for it for ever. Its start-up command runs
  # once it has: that is waited for, a minute at most.
  ready=$(mktemp -u)
  "$wm" --startup "touch $ready" >/dev/null 2>&1 &
  manager=$!
  for _ in $(seq 600); do [[ -e $ready ]] && break; sleep 0.1; done
  [[ -e $ready ]] || { echo "run_under_xvfb.sh: $wm never finished starting" >&2; exit 1; }
  rm -f "$ready"
fi
"$@"

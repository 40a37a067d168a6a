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
  "$wm" >/dev/null 2>&1 &
  manager=$!
  # It announces itself on the root window before it has finished starting; a window mapped in
  # between may never be managed, and SDL then waits for it for ever. So a window of our own is
  # mapped until the manager frames it (it gives it _NET_FRAME_EXTENTS), for a minute at most.
  xmessage -title kralovanka-wm-probe -geometry 50x20+0+0 probe >/dev/null 2>&1 &
  probe=$!
  managed=
  for _ in $(seq 600); do
    id=$(xwininfo -name kralovanka-wm-probe 2>/dev/null | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p' || true)
    if [[ -n $id ]] && xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then managed=1; break; fi
    sleep 0.1
  done
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
  [[ -n $managed ]] || { echo "run_under_xvfb.sh: $wm never managed a window" >&2; exit 1; }
fi
"$@"

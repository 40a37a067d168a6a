#!/usr/bin/env bash
# Renders each module with the xmp command and prints its length, peak, RMS loudness and longest quiet
# stretch (50 ms windows below -50 dBFS): bench/music_levels.sh [GAME_DIR, default build/game].
# Needs xmp and sox (Debian packages of those names); run it by hand after changing a tune.
set -euo pipefail
dir=${1:-build/game}
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
printf '%-11s %7s %8s %8s %9s\n' file length peak_dB rms_dB quiet_s
for m in intro music1 music2 music3 music4; do
  xmp --nocmd -q -o "$tmp/$m.wav" -d wav "$dir/$m.mod" >/dev/null 2>&1
  stats=$(sox "$tmp/$m.wav" -n stats 2>&1)
  len=$(sox --i -D "$tmp/$m.wav")
  peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
  rms=$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")
  # Longest run of 50 ms windows below -50 dBFS, from the samples themselves.
  quiet=$(sox "$tmp/$m.wav" -t s16 -c 1 - | od -An -v -td2 -w2 | awk '
    BEGIN { w = 44100 / 20 } { e += $1 * $1; if (++n == w) { db = 10 * log(e / w / 32768 / 32768 + 1e-20) / log(10);
      run = db < -50 ? run + 0.05 : 0; if (run > best) best = run; e = 0; n = 0 } } END { printf "%.2f", best }')
  printf '%-11s %7.1f %8s %8s %9s\n' "$m" "$len" "$peak" "$rms" "$quiet"
done

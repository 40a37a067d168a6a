#!/usr/bin/env bash
# cmake --install into a scratch prefix: the installed game plays from anywhere, and its menu entry,
# metainfo and icons are what they claim to be.
# Usage: install_test.sh BUILD_DIR
. "$(dirname "$0")/scratch.sh"
build=$1 prefix=$scratch

cmake --install "$build" --prefix "$prefix" >/dev/null
"$here/check_installed.sh" "$prefix" games

desktop-file-validate "$prefix"/share/applications/*.desktop
grep -q '^Categories=Game;AdventureGame;$' "$prefix"/share/applications/*.desktop || fail "categories"
grep -q '^Name\[cs\]=' "$prefix"/share/applications/*.desktop || fail "no Czech name"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
man --warnings -l "$prefix/share/man/man6/kralovanka.6.gz" 2>&1 >/dev/null | { ! grep .; } || fail "man page warnings"

# Each icon is a PNG of the size its folder names; the window's own is the 128 one.
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kralovanka.png
  [[ $(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$icon is not a PNG"
  read -r w h < <(od -An -N8 -j16 -tu1 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ $w == "$size" && $h == "$size" ]] || fail "$icon is ${w}x$h"
done
cmp "$prefix/share/icons/hicolor/128x128/apps/kralovanka.png" "$prefix/share/kralovanka/kralovanka.png"

# On an X server: the installed game opens its window from an unrelated folder, with the icon.
if [[ -n ${DISPLAY:-} ]]; then
  mkdir -p "$prefix/elsewhere"
  (cd "$prefix/elsewhere" && XDG_CONFIG_HOME=$prefix/config XDG_STATE_HOME=$prefix/state SDL_VIDEODRIVER=x11 exec "$prefix/games/kralovanka" -nosound \
    >"$prefix/game.log") &
  game=$!
  window=$(timeout 60 xdotool search --sync --pid "$game" --name '^KRALOVANKA$' | head -1) || fail "no window"
  icon=$(xprop -id "$window" -notype 32c _NET_WM_ICON)
  [[ $icon == "_NET_WM_ICON = 128, 128, "* ]] || fail "window icon: ${icon:0:80}"
  kill -TERM "$game"
  wait "$game" || fail "the game ended with $?: $(cat "$prefix/game.log")"
  grep -q "KRALOVANKA v.1.0" "$prefix/game.log" || fail "no banner: $(cat "$prefix/game.log")"
  [[ -f $prefix/config/kralovanka/window.ini ]] || fail "no window.ini"
  grep -qx 'expect screen title' "$prefix/state/kralovanka/last.replay" || fail "no session recorded"
fi
echo "install test passed"

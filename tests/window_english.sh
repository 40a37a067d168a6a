#!/usr/bin/env bash
# The window game in English: its title and, after a click on New game, its game screen equal the
# headless game's English shots of windows/window.replay pixel for pixel, whether English comes from
# the system's language or from -lang en on a system that asks for Czech. The English shots must
# differ from the Czech ones, so that a window (or a replay) falling back to the Czech pictures fails.
# Usage (under an X server): window_english.sh GAME GAME_DIR REPLAY
here=$(cd "$(dirname "$0")" && pwd)
. "$here/window_scratch.sh"
replay=$3

for lang in cs en; do
  mkdir "$work/$lang"
  for f in data.dat intro.mod music1.mod music2.mod music3.mod music4.mod; do ln -s "$gamedir/$f" "$work/$lang/$f"; done
  (cd "$work/$lang" && "$replay" "$here/windows/window.replay" -nosound -lang "$lang" >replay.log) ||
    fail "window.replay in $lang: $(grep -m1 FAILED "$work/$lang/replay.log" || true)"
done
for f in title new_game; do
  ! cmp -s "$work/cs/$f.png" "$work/en/$f.png" || fail "the English $f is the Czech one"
done

# window_in NAME ARG...: the window game with those arguments, started in the scratch folder with its
# own settings and no recording, shows the English pictures.
window_in() {
  local name=$1
  shift
  mkdir "$work/$name"
  XDG_CONFIG_HOME="$work/$name/config" XDG_STATE_HOME="$work/$name/state" KRALOVANKA_RECORD= \
    "$here/windows/window_test.sh" "$work/game" "$work/en" "$work/$name" "$game" "$@" >"$work/$name.log" 2>&1 ||
    fail "$name: $(grep FAILED "$work/$name.log" || tail -3 "$work/$name.log")"
  echo "ok: the window in English, $name"
}
(unset LANGUAGE LC_ALL LC_MESSAGES; export LANG=en_GB.UTF-8; window_in "by-the-system")
(export LANGUAGE=cs LANG=cs_CZ.UTF-8; window_in "by-lang-on-a-Czech-system" -lang en)

#!/usr/bin/env bash
# The Windows edition under wine, unpacked from its zip as a player has it:
#  - both programs carry the game's icon, their version and a DPI-aware manifest;
#  - kralovanka-replay.exe plays replay scripts with the same trace, exit status and screenshots as
#    the Linux build, and a session with the seeds the game records (2^31 and more);
#  - from a folder whose name has letters of no ANSI code page, started from another folder, it finds
#    its data, reads a script by a Czech name and saves in the folder --folder names, by such a name
#    too; without --folder, in a temporary folder it names, never beside the game;
#  - in a folder it may not write, the save goes to %APPDATA%\kralovanka and is loaded from there;
#  - the window game, in such a Czech folder, shows its title and starts a game on a click (under
#    Xvfb, driven by xdotool), and records the session in %APPDATA%\kralovanka\last.replay;
#  - the session ended (as by logging out) during an action: the kept game beside it has the action;
#  - without its data the window game says so in a message box, and exits 1 once it is closed.
# Usage: run_wine_test.sh LINUX_REPLAY GAME_DIR ZIP OUT_DIR SCRIPT...
set -euo pipefail
linux_replay=$1 game=$2 zip=$3 out=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The window game speaks the system's language; the pictures and messages compared are the Czech ones.
export LANGUAGE=cs
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out"
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
# One of the window tests under Xvfb: what it says is shown, and WHAT fails when it fails.
# Usage: window_test WHAT LOG TEST ARGS...
window_test() {
  local what=$1 log=$2
  shift 2
  local status=0
  "$here/../run_under_xvfb.sh" "$@" >"$log" 2>&1 || status=$?
  cat "$log"
  [[ $status == 0 ]] || fail "$what"
}

wineboot -i >/dev/null 2>&1
wineserver -w
unzip -q "$zip" -d "$work/unpacked"
[[ -f $work/unpacked/kralovanka/README.txt ]] || fail "the zip has no kralovanka/README.txt"
[[ -f $work/unpacked/kralovanka/README.en.txt ]] || fail "the zip has no kralovanka/README.en.txt"

# The resources, read back from each .exe: every size of the icon the native build drew, the version
# of the project, and a manifest that Windows can parse and that makes the program DPI aware.
version=$(sed -n 's/^project(kralovanka VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
mkdir "$work/icons"
icotool -x -o "$work/icons" "$game/kralovanka.ico"  # kralovanka_N_WxHxBITS.png
for program in kralovanka kralovanka-replay; do
  exe=$work/unpacked/kralovanka/$program.exe
  mkdir "$work/$program-icons"
  if wrestool -x -t14 "$exe" >"$work/$program-icons/kralovanka.ico" 2>/dev/null &&
    icotool -x -o "$work/$program-icons" "$work/$program-icons/kralovanka.ico" 2>/dev/null; then
    rm "$work/$program-icons/kralovanka.ico"
    diff -r "$work/icons" "$work/$program-icons" >/dev/null ||
      fail "$program.exe's icon is not the game's: $(cd "$work/$program-icons" && echo *)"
  else
    fail "$program.exe has no icon"
  fi
  strings=$(wrestool -x --raw -t16 "$exe" 2>/dev/null | python3 "$here/version_strings.py") || true
  for pair in ProductName=KRALOVANKA OriginalFilename=$program.exe FileVersion=$version ProductVersion=$version; do
    grep -qxF "$pair" <<<"$strings" || fail "$program.exe's version information lacks $pair"
  done
  [[ $(grep -c "^FileDescription=KRALOVANKA" <<<"$strings") == 2 ]] ||
    fail "$program.exe's version information has not its Czech and its English description"
  wrestool -x --raw -t24 -n1 "$exe" >"$work/$program.manifest" 2>/dev/null || true
  python3 - "$work/$program.manifest" 2>/dev/null <<'PY' || fail "$program.exe: no manifest that makes it DPI aware"
import sys, xml.etree.ElementTree as tree
settings = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}dpiAware"
root = tree.parse(sys.argv[1]).getroot()
sys.exit(0 if [e.text for e in root.iter(settings)] == ["true/pm"] else 1)
PY
done
[[ $failed == 0 ]] && echo "ok: both programs carry the icon, the version $version and a DPI-aware manifest"

# A fresh folder for one run: the game's files (linked or copied), less what the script removes.
folder() {
  local dir=$1 from=$2 mode=$3 script=$4
  mkdir -p "$dir"
  for f in data.dat intro.mod music1.mod music2.mod music3.mod music4.mod; do
    if [[ $mode == link ]]; then ln -s "$from/$f" "$dir/$f"; else cp "$from/$f" "$dir/$f"; fi
  done
  for f in $(sed -n 's/^#remove //p' "$script"); do rm -f "$dir/$f"; done
}

for script in "$@" "$here/big_seed.replay"; do
  name=$(basename "$script" .replay)
  args=$(sed -n 's/^#args //p' "$script")
  folder "$work/linux-$name" "$game" link "$script"
  folder "$work/windows-$name" "$work/unpacked/kralovanka" copy "$script"
  cp "$work/unpacked/kralovanka/kralovanka-replay.exe" "$work/windows-$name/"
  linux_status=0 windows_status=0
  # shellcheck disable=SC2086
  (cd "$work/linux-$name" && "$linux_replay" "$script" $args) >"$work/$name.linux" 2>&1 || linux_status=$?
  # shellcheck disable=SC2086
  (cd "$work/windows-$name" && wine ./kralovanka-replay.exe "Z:$script" $args) >"$work/$name.windows" 2>&1 ||
    windows_status=$?
  # Windows' console ends its lines with CR LF; the banner's own CRs are dropped on both sides.
  tr -d '\r' <"$work/$name.linux" >"$work/$name.linux.lf"
  tr -d '\r' <"$work/$name.windows" >"$work/$name.windows.lf"
  if ! diff -u "$work/$name.linux.lf" "$work/$name.windows.lf" >"$out/$name.diff"; then
    fail "$name: the Windows trace differs from Linux (see $out/$name.diff)"
  elif [[ $linux_status != "$windows_status" ]]; then
    fail "$name: exit status $windows_status on Windows, $linux_status on Linux"
  elif [[ $linux_status != 0 ]]; then
    fail "$name: the script fails on both: $(grep -m1 FAILED "$work/$name.linux" || true)"
  else
    rm -f "$out/$name.diff"
    for shot in "$work/linux-$name"/*.png; do
      [[ -e $shot ]] || continue
      cmp -s "$shot" "$work/windows-$name/$(basename "$shot")" ||
        fail "$name: $(basename "$shot") differs from Linux's"
    done
    echo "ok: $name plays the same on Windows ($(wc -l <"$work/$name.linux") trace lines)"
  fi
done

# Letters of no ANSI code page in the folders' names and the script's, the game started from
# elsewhere: every name must reach Windows in UTF-16.
czech="$work/Hra Králů Жар-птица"
cp -r "$work/unpacked/kralovanka" "$czech"
cp "$here/save_elsewhere.replay" "$czech/uložená hra.replay"
mkdir "$work/elsewhere"
played="$work/elsewhere/Hraní Жар"
folder "$work/linux-czech" "$game" link /dev/null
(cd "$work/linux-czech" && "$linux_replay" "$here/save_elsewhere.replay") >"$work/czech.linux" 2>&1 || true
status=0
(cd "$work/elsewhere" && wine "$czech/kralovanka-replay.exe" --folder "Hraní Жар" "Z:$czech/uložená hra.replay") \
  >"$work/czech.windows" 2>&1 || status=$?
(cd "$work/elsewhere" && wine "$czech/kralovanka-replay.exe" "Z:$czech/uložená hra.replay") >/dev/null 2>"$work/temporary.err" ||
  true
if ! diff -u <(tr -d '\r' <"$work/czech.linux") <(tr -d '\r' <"$work/czech.windows") >"$out/czech_folder.diff"; then
  fail "from a Czech folder (exit $status): $(tr -d '\r' <"$work/czech.windows" | grep -a -m1 -e FAILED -e cannot || true), see $out/czech_folder.diff"
elif [[ $(stat -c %s "$played/save.ulo" 2>/dev/null) != 768 ]]; then
  fail "no 768-byte save in the folder --folder named"
elif [[ -e $czech/save.ulo ]]; then
  fail "the replay saved beside the game, into the player's own save"
elif ! grep -aq 'no data.dat here: playing in .*kralovanka-replay-' "$work/temporary.err"; then
  fail "without --folder it does not say where it plays: $(tr -d '\r' <"$work/temporary.err")"
else
  rm -f "$out/czech_folder.diff"
  echo "ok: from a folder named $(basename "$czech"), started elsewhere, the replay reads, plays and saves in a folder of its own"
fi

# A folder the game may not write: a read-only mount of its own (root writes anywhere else).
readonly_in() {
  local dir=$1
  shift
  if [[ $(id -u) -eq 0 ]]; then
    unshare -m sh -c 'mount --bind "$0" "$0" && mount -o remount,ro,bind "$0" "$0" && cd "$0" && exec "$@"' "$dir" "$@"
  else
    chmod a-w "$dir"
    local status=0
    (cd "$dir" && "$@") || status=$?
    chmod u+w "$dir"
    return "$status"
  fi
}
appdata_save="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/kralovanka/save.ulo"
folder "$work/readonly" "$work/unpacked/kralovanka" copy /dev/null
cp "$work/unpacked/kralovanka/kralovanka-replay.exe" "$work/readonly/"
wineserver -k 2>/dev/null || true  # the server starts again inside the mount's namespace
if ! readonly_in "$work/readonly" wine ./kralovanka-replay.exe "Z:$here/save_elsewhere.replay" >"$work/readonly.log" 2>&1; then
  fail "save_elsewhere in a read-only folder: $(tr -d '\r' <"$work/readonly.log" | grep -m1 FAILED || tail -n 3 "$work/readonly.log")"
elif [[ -e $work/readonly/save.ulo ]]; then
  fail "the save was written into the read-only folder"
elif [[ $(stat -c %s "$appdata_save" 2>/dev/null) != 768 ]]; then
  fail "no 768-byte save in %APPDATA%\\kralovanka"
else
  echo "ok: from a read-only folder the game saves to and loads from %APPDATA%\\kralovanka"
fi
wineserver -k 2>/dev/null || true

# The window, in a Czech folder started from its parent: title, then a click on Nová hra starts the
# game, which the recorder writes down where README.txt says.
window="$work/Okno Králů Жар-птица"
cp -r "$work/unpacked/kralovanka" "$window"
folder "$work/reference" "$game" link /dev/null
(cd "$work/reference" && "$linux_replay" "$here/window.replay" -nosound >"$work/window.replay.log" 2>&1) ||
  fail "window.replay: $(grep -m1 FAILED "$work/window.replay.log" || true)"
window_test "the window game under wine" "$work/window.log" "$here/window_test.sh" "$window" "$work/reference" "$out"
recorded="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/kralovanka/last.replay"
if grep -q '^title new$' "$recorded" 2>/dev/null; then
  echo "ok: the window session is recorded in %APPDATA%\\kralovanka\\last.replay"
else
  fail "no session with Nová hra in %APPDATA%\\kralovanka\\last.replay"
fi
wineserver -k 2>/dev/null || true

# Logging out while an action is under way: the kept game has it.
session="$work/session"
cp -r "$work/unpacked/kralovanka" "$session"
window_test "the session's end under wine" "$work/session.log" "$here/session_end_test.sh" "$session" "$out"
wineserver -k 2>/dev/null || true

# No data: the message a player would never see on a console shows in a box.
mkdir "$work/no-data"
cp "$work/unpacked/kralovanka/kralovanka.exe" "$work/no-data/"
window_test "the fatal message box under wine" "$work/box.log" "$here/fatal_box_test.sh" "$work/no-data" "$out"

[[ $failed == 0 ]] && echo "Windows edition test passed"
exit "$failed"

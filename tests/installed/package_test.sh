#!/usr/bin/env bash
# The Debian package: made by cpack with its library dependencies, it holds the game where Debian
# keeps games, plays from a root it is unpacked into, and lintian finds no error in it.
# Usage: package_test.sh BUILD_DIR
. "$(dirname "$0")/scratch.sh"
build=$1 out=$scratch

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$out/kralovanka_1.0_amd64.deb
[[ -f $deb ]] || fail "no $deb: $(ls "$out")"

info=$(dpkg-deb --info "$deb")
for want in "Package: kralovanka" "Version: 1.0" "Architecture: amd64" "Section: games" "Depends: .*libsdl2-2.0-0" \
            "Depends: .*libxmp4" "Depends: .*libpng16-16"; do
  grep -q "^ $want" <<<"$info" || fail "control lacks '$want'"
done
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for want in ./usr/games/kralovanka ./usr/games/kralovanka-replay ./usr/share/kralovanka/data.dat \
            ./usr/share/kralovanka/music4.mod ./usr/share/man/man6/kralovanka.6.gz \
            ./usr/share/icons/hicolor/256x256/apps/kralovanka.png ./usr/share/doc/kralovanka/copyright; do
  grep -qx "$want" <<<"$contents" || fail "the package lacks $want"
done
grep -q '^./usr/share/applications/.*\.desktop$' <<<"$contents" || fail "no menu entry"

dpkg-deb -x "$deb" "$out/root"
"$here/check_installed.sh" "$out/root/usr" games

# Errors fail the test; warnings and notes are shown.
lintian --tag-display-limit 0 "$deb" 2>&1 | tee "$out/lintian.log" | grep -v 'root privileges' || true
! grep -q '^E:' "$out/lintian.log" || fail "lintian found errors"
echo "package test passed"

#!/bin/bash
# packaging/check-package.sh [BUILD_DIR]: builds the Debian package from a built tree (default
# build/) and inspects it: its dependencies and files, the launcher entry, the AppStream
# metadata, the icon sizes, and lintian (errors fail; warnings are shown).
set -euo pipefail
build=$(readlink -f "${1:-build}")
cd "$build"
rm -f kelvoro_*.deb
cpack -G DEB >/dev/null
deb=$(echo kelvoro_*_*.deb)
[ -f "$deb" ] || { echo "no package was built" >&2; exit 1; }
echo "== $deb"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6widgets6 libqt6gui6 libqt6sql6 libqt6sql6-sqlite libqt6charts6 libpulse0 fonts-liberation2 qt6-wayland \
         libxkbcommon0 libxkbcommon-x11-0 libxkbregistry0 xkb-data libx11-data qt6-translations-l10n; do
  [[ ", $depends," == *", $p "* || ", $depends," == *", $p,"* ]] || fail "Depends lacks $p"
done

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
expected=(
  ./usr/bin/kelvoro
  ./usr/lib/kelvoro/libkelvoro_history_chart.so
  ./usr/lib/kelvoro/libkelvoro_history_store.so
  ./usr/share/applications/kelvoro.desktop
  ./usr/share/metainfo/org.example.kelvoro.metainfo.xml
  ./usr/share/man/man6/kelvoro.6.gz
  ./usr/share/doc/kelvoro/copyright
  ./usr/share/doc/kelvoro/changelog.Debian.gz
  ./usr/share/doc/kelvoro/help.html
)
languages=(de es fr)
for l in "${languages[@]}"; do expected+=("./usr/share/doc/kelvoro/help.$l.html"); done
sizes=(16 24 32 48 64 128 256)
for s in "${sizes[@]}"; do expected+=("./usr/share/icons/hicolor/${s}x${s}/apps/kelvoro.png"); done
for f in "${expected[@]}"; do grep -qxF "$f" <<<"$files" || fail "missing $f"; done
# Nothing but the game's own files, and nothing outside /usr.
unexpected=$(grep -v '/$' <<<"$files" | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/kelvoro.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=kelvoro --data-home' "$root/usr/share/applications/kelvoro.desktop" ||
  fail "the launcher does not start the game with --data-home"
# The launcher and the metadata speak each language the game does.
for l in "${languages[@]}"; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$l\]=" "$root/usr/share/applications/kelvoro.desktop" || fail "the launcher has no $key[$l]"
  done
  for element in name summary p; do
    grep -q "<$element xml:lang=\"$l\">" "$root/usr/share/metainfo/org.example.kelvoro.metainfo.xml" ||
      fail "the metadata has no $element in $l"
  done
done
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.example.kelvoro.metainfo.xml" ||
  fail "appstreamcli validate"
for s in "${sizes[@]}"; do
  got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${s}x${s}/apps/kelvoro.png")
  [ "$got" = "${s}x${s}" ] || fail "the ${s}x${s} icon is $got"
done
man --warnings -l -Tutf8 "$root/usr/share/man/man6/kelvoro.6.gz" 2>&1 >/dev/null | grep . && fail "man page warnings"

# Not meant for Debian's archive: an upload would close an ITP bug, this package has none.
lintian --fail-on error --suppress-tags initial-upload-closes-no-bugs "$deb" || fail "lintian"
[ $failed -eq 0 ] && echo "package checks passed"
exit $failed

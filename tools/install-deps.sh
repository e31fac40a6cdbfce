#!/bin/bash
# tools/install-deps.sh [--tests] [--list]: installs the Debian packages that building and running
# the game need, with --tests also those of the test suite; quick when they are there. With --list
# it installs nothing and prints the packages it would see to, one a line.
# It never removes a package, and keeps apt's output in build/install-deps.log, shown on failure.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=0
list=0
for arg in "$@"; do
  case $arg in
    --tests) tests=1 ;;
    --list) list=1 ;;
    *) echo "usage: tools/install-deps.sh [--tests] [--list]" >&2; exit 2 ;;
  esac
done

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

packages=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins qt6-wayland libpulse-dev libxcb1-dev fonts-liberation2)
# The history of games: SQLite through Qt SQL, and Qt Charts for its chart (cmake/QtCharts.cmake
# finds it without the Qt OpenGL files its own CMake files ask for).
packages+=(libqt6sql6-sqlite qt6-charts-dev)
# The keyboard layouts: compiled from the system's xkb-data with libxkbcommon, listed with
# libxkbregistry, read live from the X server through xkbcommon-x11; what dead keys compose comes
# from libX11's compose tables (libx11-data).
packages+=(libxkbcommon-dev libxkbcommon-x11-dev libxkbregistry-dev xkb-data libx11-data)
# The languages: Qt Linguist's tools build the translations in, and Qt's own translations cover
# its standard buttons at run time.
packages+=(qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
if [ $tests -eq 1 ]; then
  # libxfixes-dev: the start-up benchmark's probe watches the window's first frame through XFixes.
  # x11-xkb-utils: setxkbmap gives the real-window tests' X server its keyboard layout.
  packages+=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
             xvfb xdotool imagemagick x11-utils x11-xkb-utils libx11-dev libxfixes-dev pulseaudio-utils sox
             lintian desktop-file-utils appstream dpkg-dev fakeroot man-db)
  # The real-sound tests run sound servers of their own. PulseAudio comes only where no sound
  # server is installed: on a PipeWire desktop it would conflict with pipewire-audio. A private
  # PipeWire runs everywhere: the daemon, its session manager (with a bus of its own) and its
  # PulseAudio service.
  installed pulseaudio || installed pipewire-pulse || installed pipewire-audio || packages+=(pulseaudio)
  packages+=(pipewire wireplumber pipewire-pulse dbus-daemon)
fi

if [ $list -eq 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps.sh: installing ${missing[*]} needs root or sudo" >&2
    exit 1
  fi
  as_root=(sudo)
fi
mkdir -p build
log=build/install-deps.log
echo "Installing ${#missing[@]} packages and what they need (apt's output goes to $log)…"
# The environment variable goes inside sudo, whose environment reset would drop it.
if ! { "${as_root[@]}" apt-get update &&
       "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
         apt-get install -y --no-install-recommends --no-remove "${missing[@]}"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "install-deps.sh: installing ${missing[*]} failed; apt's output is above and in $log" >&2
  exit 1
fi
# pipewire-pulse's package starts its service at every user's login, where on a PulseAudio desktop
# it would fight PulseAudio for the desktop's socket; the tests start it by hand, so there it is
# installed with its login units turned off (without systemd nothing starts them anyway).
if [[ " ${missing[*]} " == *" pipewire-pulse "* ]] && installed pulseaudio && command -v systemctl >/dev/null; then
  "${as_root[@]}" systemctl --global disable pipewire-pulse.service pipewire-pulse.socket >>"$log" 2>&1 \
    || echo "install-deps.sh: could not turn off pipewire-pulse's login units; see $log" >&2
fi

#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Quiet when nothing is missing. Usage: scripts/deps.sh [extra packages...]
set -euo pipefail

# desktop-file-utils, appstream, groff-base: the install test checks the menu
# entry, the AppStream file and the man page.
# xvfb, dbus, at-spi2-core, python3-pyatspi, xdotool: the window's end-to-end test;
# weston, qt6-wayland: the same as a Wayland client.
# exfatprogs, exfat-fuse: the tests mount a real case-insensitive file system.
# clang, libclang-rt-14-dev: the fuzz targets (libFuzzer).
# pkg-config, libexiv2-dev: the date taken of photos (EXIF).
# dpkg-dev, file, lintian: the Debian package (dpkg-shlibdeps, CPack's look at
# the binaries, the package check).
packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
          desktop-file-utils appstream groff-base xvfb dbus at-spi2-core python3-pyatspi xdotool
          weston qt6-wayland
          exfatprogs exfat-fuse clang libclang-rt-14-dev dpkg-dev file lintian
          pkg-config libexiv2-dev "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

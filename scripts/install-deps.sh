#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Durnhollow
# need, and only those that are missing. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev lld
  libsdl2-dev libx11-dev libsdl2-mixer-dev libvorbis-dev libimgui-dev libstb-dev libgl1-mesa-dri
  libcurl4-openssl-dev libcpp-httplib-dev libcli11-dev libssl-dev zlib1g-dev nlohmann-json3-dev libsqlite3-dev libnotify-dev
  libgtest-dev libgmock-dev libbenchmark-dev librapidcheck-dev
  clang-format clang-tidy fonts-dejavu-core librsvg2-bin sox abcmidi fluidsynth timgm6mb-soundfont xdg-utils xvfb xauth xfonts-base dbus dbus-tests imagemagick xdotool x11-utils openbox
  desktop-file-utils appstream help2man iproute2
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These Debian packages are missing and I cannot install them without root or sudo:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs every Debian package the game needs to build, test and run; safe to run again.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libglm-dev
  libbullet-dev librecast-dev
  libsqlite3-dev sqlite3 libpugixml-dev nlohmann-json3-dev
  libcurl4-openssl-dev libfmt-dev libspdlog-dev libhowardhinnant-date-dev
  libfreetype-dev libharfbuzz-dev fonts-dejavu-core fonts-droid-fallback libcli11-dev
  libcpp-httplib-dev libgl1-mesa-dri
  clang-format clang-tidy clang libclang-rt-14-dev ccache
  xvfb xauth imagemagick jq
  libpng-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"

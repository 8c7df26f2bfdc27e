#!/usr/bin/env bash
# Installs the Debian packages that Movrant needs and the machine lacks.
# Usage: install-deps.sh run|test|fuzz
# On a machine that has them all, it installs nothing and needs no network.
set -euo pipefail

# The translations need Qt's linguist tools to build (lupdate, lrelease) and
# Qt's own translations to show its standard texts in the user's language;
# qt6-wayland lets the window run natively on a Wayland desktop, and
# the currency flags are copied from iso-flags-svg when the build is configured.
packages=(cmake make g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-svg-dev
          libqt6svg6 qt6-qpa-plugins qt6-wayland libgl-dev zlib1g-dev iso-flags-svg
          qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n)
if [ "${1:-run}" = test ]; then
    packages+=(xvfb xauth weston libgtest-dev libbenchmark-dev
               desktop-file-utils appstream x11-utils xdotool dpkg-dev
               clang-format clang-tidy man-db groff-base)
fi
if [ "${1:-run}" = fuzz ]; then
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

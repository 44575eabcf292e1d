#!/usr/bin/env bash
# Installs what Zembrick needs to build, test and run on Debian bookworm (as root, or via sudo).
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev fonts-dejavu-core fonts-liberation2
          xvfb xauth xdotool xclip imagemagick x11-utils openbox wmctrl
          desktop-file-utils shared-mime-info libxml2-utils
          acl attr btrfs-progs)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

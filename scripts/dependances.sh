#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, when they are missing.
set -euo pipefail

paquets=(
  cmake g++ make pkg-config libgtest-dev clang libclang-rt-14-dev
  qt6-base-dev qt6-tools-dev libqt6opengl6-dev qt6-translations-l10n fonts-liberation
  xvfb xauth xdotool x11-utils imagemagick xdg-utils poppler-utils
  desktop-file-utils appstream dpkg-dev bsdutils
  emscripten nodejs
)

manquants=()
for paquet in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed" || manquants+=("$paquet")
done
[ ${#manquants[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Paquets manquants : ${manquants[*]} (relancez en root, ou installez-les avec apt-get)." >&2
  exit 1
fi
echo "Installation de : ${manquants[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null

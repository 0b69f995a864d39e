#!/usr/bin/env bash
# Installs what building, playing and testing need, when it is missing: the Debian packages,
# then the Node.js modules (the game server's, the browser tests') as package-lock.json pins
# them (no browser download: the tests drive Debian's Chromium; better-sqlite3 is compiled by
# node-gyp with g++, make and python3, against the installed node's headers, as .npmrc says).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)

paquets=(
  cmake g++ make pkg-config libgtest-dev clang libclang-rt-14-dev
  qt6-base-dev qt6-tools-dev libqt6opengl6-dev qt6-translations-l10n fonts-liberation
  xvfb xauth xdotool x11-utils imagemagick xdg-utils poppler-utils
  desktop-file-utils appstream dpkg-dev bsdutils gettext
  emscripten nodejs python3 chromium redis-server postgresql
)

manquants=()
for paquet in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed" || manquants+=("$paquet")
done
# Node.js from other origins brings npm with it; Debian's comes as a package of its own.
command -v npm >/dev/null || manquants+=(npm)

if [ ${#manquants[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Paquets manquants : ${manquants[*]} (relancez en root, ou installez-les avec apt-get)." >&2
    exit 1
  fi
  echo "Installation de : ${manquants[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null
fi

# npm ci again whenever a module that package.json names is missing or of another version.
if ! (cd "$racine" && node -e '
  const p = require("./package.json");
  for (const [nom, version] of Object.entries({ ...p.dependencies, ...p.devDependencies })) {
    try { if (require(`./node_modules/${nom}/package.json`).version !== version) process.exit(1); }
    catch { process.exit(1); }
  }'); then
  (cd "$racine" && npm ci --no-audit --no-fund --loglevel=error)
fi

#!/usr/bin/env bash
# Builds the browser edition into build-web/site/ (the WebAssembly build's `site` target, which
# lists the site's files): the page, the engine's module, the game server's browser client (for
# games online), the rules document and the icons (made by the native build's tools), the
# manifest and the service worker that keeps the site for offline play. The folder is the whole
# site.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/construire-web.sh"  # installs what is missing first
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$racine/build" -j "$(nproc)" --target regle_du_jeu images_installation >&2

export NODE_PATH=/usr/share/nodejs  # as construire-web.sh: Debian's emcc runs under this node
emcmake cmake -S "$racine" -B "$racine/build-web" \
  "-DZERODOVEZ_REGLE_PDF=$racine/build/ui/Zerodovez - Règle du jeu.pdf" \
  "-DZERODOVEZ_IMAGES=$racine/build/ui/images_installation" >/dev/null
cmake --build "$racine/build-web" -j "$(nproc)" --target site >&2
echo "$racine/build-web/site" >&2

#!/usr/bin/env bash
# Builds the browser edition into build-web/site/ (the WebAssembly build's `site` target, which
# lists the site's files): the page, the engine's module, the game server's browser client (for
# games online), the rules document and the icons (made by the native build's tools), the
# manifest and the service worker that keeps the site for offline play. The folder is the whole
# site.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/dependances.sh" >&2
cd "$racine"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target regle_du_jeu images_installation >&2
"$racine/scripts/construire.sh" web >&2
cmake --build --preset web -j "$(nproc)" --target site >&2
echo "$racine/build-web/site" >&2

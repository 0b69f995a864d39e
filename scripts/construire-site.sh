#!/usr/bin/env bash
# Builds the browser edition into build-web/site/: the page, the engine's module, the game
# server's browser client (for games online), the rules document and the icons (drawn by the
# native build's tools), the manifest and the service worker that keeps every file for offline
# play. The folder is the whole site.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/construire-web.sh"  # installs what is missing first
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$racine/build" -j "$(nproc)" --target regle_du_jeu images_installation >&2

site=$racine/build-web/site
rm -rf "$site"
mkdir -p "$site"
cp "$racine"/web/{index.html,page.css,manifest.webmanifest} "$site/"
cp "$racine"/web/{page,dessin,disposition,jumeau,menus,moteur,travailleur,partie-menu,revue,stockage,en-ligne,salon}.js "$site/"
cp "$racine"/build-web/web/{zerodovez.js,zerodovez-web.js,zerodovez-web.wasm,credits.js,constantes.js} "$site/"
cp "$racine/build/ui/Zerodovez - Règle du jeu.pdf" "$site/"
# The game server's browser client, from the npm package that package.json pins beside the
# server's (installed by dependances.sh; served from here, never from elsewhere), without its
# source map's reference.
sed '/^\/\/# sourceMappingURL=/d' "$racine/node_modules/colyseus.js/dist/colyseus.js" > "$site/colyseus.js"
images=$(mktemp -d)
trap 'rm -rf "$images"' EXIT
QT_QPA_PLATFORM=offscreen "$racine/build/packaging/images_installation" "$images" 32 192 512
cp "$images"/icone-{32,192,512}.png "$site/"

# The service worker lists every file and carries a version drawn from their contents.
node "$racine/web/versionner-site.mjs" "$site" "$racine/web/sw.js"
echo "$site" >&2

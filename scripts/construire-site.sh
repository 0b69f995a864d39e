#!/usr/bin/env bash
# Builds the browser edition into build-web/site/: the page, the engine's module, the rules
# document and the icons (drawn by the native build's tools), the manifest and the service
# worker that keeps every file for offline play. The folder is the whole site.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/construire-web.sh"  # installs what is missing first
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$racine/build" -j "$(nproc)" --target regle_du_jeu images_installation >&2

site=$racine/build-web/site
rm -rf "$site"
mkdir -p "$site"
cp "$racine"/web/{index.html,page.css,page.js,dessin.js,manifest.webmanifest} "$site/"
cp "$racine"/build-web/web/{zerodovez.js,zerodovez-web.js,zerodovez-web.wasm,credits.js} "$site/"
cp "$racine/build/ui/Zerodovez - Règle du jeu.pdf" "$site/"
images=$(mktemp -d)
trap 'rm -rf "$images"' EXIT
QT_QPA_PLATFORM=offscreen "$racine/build/packaging/images_installation" "$images" 32 192 512
cp "$images"/icone-{32,192,512}.png "$site/"

# The service worker lists every file and carries a version drawn from their contents.
python3 - "$site" "$racine/web/sw.js" <<'PY'
import hashlib, json, pathlib, sys, urllib.parse
site, modele = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
fichiers = sorted(str(f.relative_to(site)) for f in site.rglob('*') if f.is_file())
empreinte = hashlib.sha256()
for f in fichiers:
    empreinte.update(f.encode() + b'\0' + (site / f).read_bytes())
liste = json.dumps(['./'] + [urllib.parse.quote(f) for f in fichiers])
texte = modele.read_text().replace('@VERSION@', empreinte.hexdigest()[:16]).replace('@FICHIERS@', liste)
(site / 'sw.js').write_text(texte)
PY
echo "$site" >&2

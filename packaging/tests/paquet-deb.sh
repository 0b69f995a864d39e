#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks what it holds.
# paquet-deb.sh BUILD APP_ID
set -euo pipefail
build=$1 id=$2
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
(cd "$build" && cpack -G DEB -B "$travail/paquets" > "$travail/cpack.log") || { cat "$travail/cpack.log"; exit 1; }
paquet=$(ls "$travail"/paquets/*.deb)
dpkg-deb --field "$paquet" Depends | tee "$travail/depends"
grep -q "qt6-qpa-plugins" "$travail/depends"
grep -q "libqt6widgets6" "$travail/depends"  # found by the shared-library scan
dpkg -x "$paquet" "$travail/racine"
for fichier in usr/bin/zerodovez usr/bin/zerodovez-console "usr/share/zerodovez/Zerodovez - Règle du jeu.pdf" \
               usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
               usr/share/icons/hicolor/48x48/apps/$id.png; do
  test -e "$travail/racine/$fichier" || { echo "manque dans le paquet : $fichier"; exit 1; }
done
grep -q '^Path=/usr/share/zerodovez$' "$travail/racine/usr/share/applications/$id.desktop"
echo "$(basename "$paquet") : contenu vérifié"

#!/usr/bin/env bash
# Installs into a scratch DESTDIR, then starts the installed program in the tests' X server the
# way the desktop does: its entry's Exec, from its Path. installer-et-lancer.sh BUILD APP_ID
set -euo pipefail
build=$1 id=$2
source "$(dirname "$0")/../../tests/fenetre/sur-l-ecran.sh"
racine=$travail/racine

DESTDIR=$racine cmake --install "$build" --prefix /usr/local > /dev/null
entree=$racine/usr/local/share/applications/$id.desktop
for fichier in bin/zerodovez bin/zerodovez-console "share/zerodovez/Zerodovez - Règle du jeu.pdf" \
               share/metainfo/$id.metainfo.xml share/icons/hicolor/16x16/apps/$id.png \
               share/icons/hicolor/256x256/apps/$id.png; do
  test -f "$racine/usr/local/$fichier" || { echo "manque : $fichier"; exit 1; }
done
commande=$(sed -n 's/^Exec=//p' "$entree")
dossier=$(sed -n 's/^Path=//p' "$entree")
test -f "$racine$dossier/Zerodovez - Règle du jeu.pdf" || { echo "Path ne mène pas à la règle : $dossier"; exit 1; }

(cd "$racine$dossier" && PATH=$racine/usr/local/bin:$PATH exec $commande) &
pids+=($!)
timeout 30 xdotool search --sync --onlyvisible --name '^Zerodovez \.\.\.$' > /dev/null
echo "lancé par « $commande » depuis $dossier"

#!/usr/bin/env bash
# Installs into a scratch DESTDIR, then starts the installed program under Xvfb the way the
# desktop does: its entry's Exec, from its Path. installer-et-lancer.sh BUILD APP_ID
set -euo pipefail
build=$1 id=$2
racine=$(mktemp -d)
pids=()
nettoyer() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$racine"
}
trap nettoyer EXIT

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

exec 3> "$racine/ecran"
Xvfb -displayfd 3 -screen 0 800x700x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$racine/ecran" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$racine/ecran") XDG_RUNTIME_DIR=$racine
unset QT_QPA_PLATFORM
(cd "$racine$dossier" && PATH=$racine/usr/local/bin:$PATH exec $commande) &
pids+=($!)
timeout 30 xdotool search --sync --onlyvisible --name '^Zerodovez \.\.\.$' > /dev/null
echo "lancé par « $commande » depuis $dossier"

#!/usr/bin/env bash
# The window program where it cannot start: a display that cannot be opened, or too little
# memory. Each case ends within seconds with status 1 and one French line on standard error,
# never in Qt's abort (no core). demarrage-impossible.sh PROGRAMME [memoire]
set -u
programme=$1
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echec=0

# NOM ATTENDU LIMITE_KO ENV...: runs the program and checks status and message.
essayer() {
  local nom=$1 attendu=$2 limite=$3
  shift 3
  (ulimit -v "$limite"; exec timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$programme") \
    > /dev/null 2> "$dossier/erreurs"
  local statut=$?
  if [ "$statut" -ne 1 ] || [ "$(wc -l < "$dossier/erreurs")" -ne 1 ] || ! grep -q "^Zerodovez : .*$attendu" "$dossier/erreurs"; then
    echo "$nom : statut $statut, erreurs :"; cat "$dossier/erreurs"
    echec=1
  fi
}

essayer "écran X inexistant" "l'écran « :99 » (DISPLAY)" unlimited DISPLAY=:99
essayer "écran X mal nommé" "l'écran « nowhere » (DISPLAY)" unlimited DISPLAY=nowhere
essayer "Wayland mort" "« wayland-9 » (WAYLAND_DISPLAY)" unlimited WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR="$dossier"
essayer "plateforme inconnue" "plateforme graphique « bogus »" unlimited QT_QPA_PLATFORM=bogus DISPLAY=:99
essayer "plateforme absente" "plateforme graphique « wayland »" unlimited QT_QPA_PLATFORM=wayland DISPLAY=:99
essayer "aucun écran" "aucun écran graphique" unlimited

# The sanitizers reserve far more address space than any of these limits.
if [ "${2:-}" = memoire ]; then
  for limite in 100000 250000 400000; do
    essayer "ulimit -v $limite" "mémoire insuffisante" "$limite" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$dossier"
  done
  # Enough memory: the program runs until it is stopped.
  (ulimit -v 1000000; exec timeout 3 env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$dossier" "$programme") > /dev/null 2>&1
  statut=$?
  [ "$statut" -eq 124 ] || { echo "avec 1 Go : statut $statut, le programme aurait dû tourner"; echec=1; }
fi
exit $echec

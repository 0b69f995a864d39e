#!/usr/bin/env bash
# Runs a console script and compares what it prints and its exit status with what is expected:
# verifier.sh CONSOLE SCRIPT SORTIE_ATTENDUE [ERREURS_ATTENDUES [STATUT_ATTENDU]]
set -u
console=$1 script=$2 sortie=$3 erreurs=${4:-/dev/null} statut=${5:-0}
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
"$console" < "$script" > "$dossier/sortie" 2> "$dossier/erreurs"
obtenu=$?
echec=0
diff -u "$sortie" "$dossier/sortie" || echec=1
diff -u "$erreurs" "$dossier/erreurs" || echec=1
if [ "$obtenu" -ne "$statut" ]; then
  echo "statut de sortie $obtenu, attendu $statut"
  echec=1
fi
exit $echec

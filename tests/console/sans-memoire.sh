#!/usr/bin/env bash
# The console under an address-space limit that lets the program start but leaves no room for
# the transposition table: it must end at once with status 1 and print nothing.
set -u
console=$1
sortie=$(mktemp)
trap 'rm -f "$sortie"' EXIT
(ulimit -v 20000; exec "$console") < /dev/null > "$sortie" 2>&1
statut=$?
if [ "$statut" -ne 1 ] || [ -s "$sortie" ]; then
  echo "statut $statut (attendu 1), sortie :"
  cat "$sortie"
  exit 1
fi

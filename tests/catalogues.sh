#!/usr/bin/env bash
# The translation catalogues: po/ in step with the sentences the sources mark, and every
# catalogue of po/LINGUAS well formed (msgfmt --check) and whole, no message missing or fuzzy.
set -euo pipefail
racine=$1
bash "$racine/scripts/catalogues.sh" verifier
statut=0
for langue in $(grep -v '^#' "$racine/po/LINGUAS"); do
  bilan=$(msgfmt --check --statistics -o /dev/null "$racine/po/$langue.po" 2>&1)
  echo "$langue : $bilan"
  if [[ $bilan == *fuzzy* || $bilan == *untranslated* ]]; then
    echo "po/$langue.po : des messages manquent ou sont à revoir (fuzzy)" >&2
    statut=1
  fi
done
exit $statut

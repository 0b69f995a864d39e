#!/usr/bin/env bash
# Lost output or unreadable input ends the session: one message on standard error, status 2.
# flux-perdus.sh CONSOLE SCRIPT
set -u
console=$1 script=$2
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
echec=0
verifier() {  # NOM STATUT: the status and the one line of standard error
  local nom=$1 statut=$2 lignes
  lignes=$(wc -l < "$dossier/erreurs")
  if [ "$statut" -ne 2 ] || [ "$lignes" -ne 1 ] || ! grep -q '^Erreur : ' "$dossier/erreurs"; then
    echo "$nom : statut $statut, erreurs :"; cat "$dossier/erreurs"
    echec=1
  fi
}
"$console" < "$script" > /dev/full 2> "$dossier/erreurs"
verifier "sortie pleine (/dev/full)" $?
"$console" < "$script" >&- 2> "$dossier/erreurs"
verifier "sortie fermée" $?
# The reader is gone before the first reply; SIGPIPE ignored, as some shells and services do.
{ sleep 1; (trap '' PIPE; exec "$console" < "$script" 2> "$dossier/erreurs"); echo $? > "$dossier/statut"; } | true
verifier "tube sans lecteur" "$(cat "$dossier/statut")"
"$console" < / > /dev/null 2> "$dossier/erreurs"
verifier "entrée illisible (un dossier)" $?
exit $echec

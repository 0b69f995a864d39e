#!/usr/bin/env bash
# At a terminal the console opens on a game under way, as the window does, and shows a prompt,
# the board after each change, and the machine's iterations as they complete.
set -euo pipefail
console=$1
sortie=$(printf 'nouvelle machine 4\nplacer 2 R\nprofondeur 6\ndonner 0\nquitter\n' | script -qec "$console" /dev/null)
grep -q "tapez « aide »" <<< "$sortie"
test "$(grep -o 'zerodovez> ' <<< "$sortie" | wc -l)" -ge 5
test "$(grep -c '^Réserve :' <<< "$sortie")" -eq 4   # at the start, then after each of the three changes
grep -q 'NBNB' <<< "$sortie"
# Depths 2, 4 and 6 of the search shown before its result.
for prof in 2 4 6; do grep -q "sec, Prof :  $prof, Note : " <<< "$sortie"; done
# A newcomer's first gift plays at once.
premier=$(printf 'donner 3\nquitter\n' | script -qec "$console" /dev/null)
grep -q "Veuillez sélectionner la pièce à donner" <<< "$premier"
grep -q "Veuillez placer la pièce sélectionnée" <<< "$premier"
! grep -q "Erreur" <<< "$premier"
# Between two people the prompt names the side to play.
deux=$(printf 'nouvelle deux\ndonner 3\nquitter\n' | script -qec "$console" /dev/null)
grep -q "zerodovez (blancs)> " <<< "$deux"
grep -q "zerodovez (noirs)> " <<< "$deux"
grep -q "Aux noirs de placer la pièce 3" <<< "$deux"

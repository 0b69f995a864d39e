#!/usr/bin/env bash
# At a terminal the console shows a prompt, and the board after each change.
set -euo pipefail
console=$1
sortie=$(printf 'nouvelle machine 4\nplacer 2 R\nquitter\n' | script -qec "$console" /dev/null)
grep -q "tapez « aide »" <<< "$sortie"
test "$(grep -o 'zerodovez> ' <<< "$sortie" | wc -l)" -ge 3
test "$(grep -c '^Réserve :' <<< "$sortie")" -eq 2   # after each of the two changes
grep -q 'NBNB' <<< "$sortie"

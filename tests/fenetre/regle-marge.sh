#!/usr/bin/env bash
# The rules document has one margin, about 2 cm, on the left of its first page: its first
# word starts 45 to 80 points from the edge (doubled margins put it near 110).
set -euo pipefail
pdftotext -f 1 -l 1 -bbox "$1" - | awk '
  match($0, /<word xMin="[0-9.]+"/) {
    x = substr($0, RSTART + 12, RLENGTH - 13) + 0
    if (min == "" || x < min) min = x
  }
  END {
    print "marge gauche : " min " points"
    exit !(min != "" && min >= 45 && min <= 80)
  }'

#!/usr/bin/env bash
# The rules document has one margin, about 2 cm, on the left of its first page: its first
# word starts 45 to 80 points from the edge (doubled margins put it near 110).
set -euo pipefail
x=$(pdftotext -f 1 -l 1 -bbox "$1" - | sed -n 's/.*<word xMin="\([0-9.]*\)".*/\1/p' | sort -n | head -n1)
echo "marge gauche : $x points"
awk -v x="$x" 'BEGIN { exit !(x >= 45 && x <= 80) }'

#!/usr/bin/env bash
# The tests' own X server (Xvfb), as a ctest fixture:
#   ecran-virtuel.sh demarrer FICHIER   starts it on a display number it chooses, written into
#                                       FICHIER, and returns once it answers
#   ecran-virtuel.sh arreter FICHIER    stops it
# The tests that use it read their DISPLAY from FICHIER (sur-l-ecran.sh).
set -euo pipefail
action=$1 fichier=$2
case $action in
  demarrer)
    mkdir -p "$(dirname "$fichier")"
    rm -f "$fichier"
    # Every stream to a file, so that ctest, which reads the test's output, does not wait for
    # the server to end.
    Xvfb -displayfd 3 -screen 0 800x700x24 -nolisten tcp 3> "$fichier" > "$fichier.log" 2>&1 < /dev/null &
    echo $! > "$fichier.pid"
    for _ in $(seq 100); do
      [ -s "$fichier" ] && exit 0
      sleep 0.1
    done
    echo "Xvfb ne répond pas :" >&2
    cat "$fichier.log" >&2
    exit 1
    ;;
  arreter)
    kill "$(cat "$fichier.pid")" 2>/dev/null || true
    rm -f "$fichier" "$fichier.pid"
    ;;
esac

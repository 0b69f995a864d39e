#!/usr/bin/env bash
# Builds and runs every test, a preset after the other (CMakePresets.json): the release build
# (with the bench signature and the packaging checks), the WebAssembly build with the site, under
# node, in a browser and as the game server's referee, the AddressSanitizer +
# UndefinedBehaviorSanitizer build, then the fuzz targets.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/dependances.sh"
cd "$racine"
coeurs=$(nproc)
for preset in release web asan; do
  echo "== $preset"
  "$racine/scripts/construire.sh" "$preset"
  # The web suites spend most of their time waiting on a browser, a server or a timer: twice as
  # many files at once as there are cores keeps the cores busy.
  taches=$coeurs
  [ "$preset" = web ] && taches=$((2 * coeurs))
  ctest --preset "$preset" -j "$taches"
done
echo "== fuzz"
"$racine/scripts/fuzz.sh" 60

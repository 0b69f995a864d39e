#!/usr/bin/env bash
# Builds and runs every test, a preset after the other (CMakePresets.json): the release build
# (with the bench signature and the packaging checks), the WebAssembly build with the site, under
# node, in a browser and as the game server's referee, the AddressSanitizer +
# UndefinedBehaviorSanitizer build, then the fuzz targets.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/dependances.sh"
cd "$racine"
for preset in release web asan; do
  echo "== $preset"
  "$racine/scripts/construire.sh" "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
echo "== fuzz"
"$racine/scripts/fuzz.sh" 60

#!/usr/bin/env bash
# Builds and runs every test: the release build (with the bench signature and the packaging
# checks), the WebAssembly build under node, the site in a browser and the game server, the
# AddressSanitizer + UndefinedBehaviorSanitizer build, then the fuzz targets.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/dependances.sh"

passes=0
tester_dans() {
  (cd "$racine/$1" && ctest --output-on-failure -j "$(nproc)") | tee "$racine/$1/ctest.log"
  passes=$((passes + $(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$racine/$1/ctest.log")))
}

"$racine/scripts/construire.sh" build
tester_dans build

# The WebAssembly build under node (the console against the native one, the bench signature,
# the page's interface to the engine), the site in Debian's Chromium, and the game server with
# its referee (on 127.0.0.1 only, with a Redis of its own for the test of several processes):
# ctest's tests of build-web/, a file of node's tests each (labels wasm, navigateur, serveur).
"$racine/scripts/construire-site.sh"
tester_dans build-web

"$racine/scripts/construire.sh" build-asan -DZERODOVEZ_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
tester_dans build-asan

# The engine, the console's reader and the game line's reader under libFuzzer, a minute each.
"$racine/scripts/fuzz.sh" 60
passes=$((passes + 3))

echo "tests: $passes passed, 0 failed"

#!/usr/bin/env bash
# Builds the WebAssembly tree build-web/: the console and the bench for node, the page's module,
# and the node suites' ctest tests (tests/node.cmake).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/dependances.sh" >&2
# Debian's emcc runs its tools with the machine's node, which must find Debian's node modules.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$racine" -B "$racine/build-web" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$racine/build-web" -j "$(nproc)" >&2

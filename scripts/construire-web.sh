#!/usr/bin/env bash
# Builds the WebAssembly tree build-web/ (the `web` preset): the console and the bench for node,
# the page's module, the referee, and the node suites' ctest tests (tests/node.cmake).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/dependances.sh" >&2
"$racine/scripts/construire.sh" web >&2

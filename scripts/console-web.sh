#!/usr/bin/env bash
# The console compiled to WebAssembly, run by node: reads standard input exactly like
# build/console/zerodovez-console. Builds what is missing first (its messages on standard error).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
console=$racine/build-web/console/zerodovez-console.js
[ -f "$console" ] || "$racine/scripts/construire-web.sh" >/dev/null 2>&1 || {
  echo "Erreur : la construction WebAssembly a échoué (bash scripts/construire-web.sh)" >&2
  exit 1
}
# node would fetch the .wasm by URL; it reads it from the file instead.
exec node --no-experimental-fetch "$console"

#!/usr/bin/env bash
# Builds and starts the game window (in a terminal instead: build/console/zerodovez-console).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/dependances.sh"
"$racine/scripts/construire.sh" build
exec "$racine/build/ui/zerodovez"

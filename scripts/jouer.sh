#!/usr/bin/env bash
# Builds and starts the game window, from the folder that holds the rules document (the
# "Règle du jeu" command opens it from the current directory).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/dependances.sh"
"$racine/scripts/construire.sh" release
cd "$racine/build/ui"
exec ./zerodovez

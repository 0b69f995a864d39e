#!/usr/bin/env bash
# Builds the browser edition and serves it with the game server on the loopback address: one
# node process, the site and the online games on one port, nothing else to start. Open the
# address it prints.
# jouer-web.sh [PORT, 8000 par défaut]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}
"$racine/scripts/construire-site.sh"
exec node "$racine/serveur/principal.mjs" --port "$port" --adresse 127.0.0.1

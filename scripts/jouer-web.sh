#!/usr/bin/env bash
# Builds the browser edition and serves it on the loopback address: open the address it prints.
# jouer-web.sh [PORT, 8000 par défaut]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8000}
"$racine/scripts/construire-site.sh"
echo "Zerodovez : http://127.0.0.1:$port/ (Ctrl+C pour arrêter)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$racine/build-web/site"

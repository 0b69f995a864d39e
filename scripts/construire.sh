#!/usr/bin/env bash
# Configures and builds one build tree: construire.sh DOSSIER [options de cmake...]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier=$1
shift
cmake -S "$racine" -B "$racine/$dossier" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$racine/$dossier" -j "$(nproc)"

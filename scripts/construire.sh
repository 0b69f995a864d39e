#!/usr/bin/env bash
# Configures and builds one build tree by its preset (CMakePresets.json: release, web, asan,
# fuzz): construire.sh PRESET [options de cmake...]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
preset=$1
shift
cd "$racine"
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"

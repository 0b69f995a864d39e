#!/usr/bin/env bash
# Builds and runs every test: the release build (with the bench signature), then the
# AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/dependances.sh"

"$racine/scripts/construire.sh" build
(cd "$racine/build" && ctest --output-on-failure -j "$(nproc)")

"$racine/scripts/construire.sh" build-asan -DZERODOVEZ_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$racine/build-asan" && ctest --output-on-failure -j "$(nproc)")

# The engine and the console's reader under libFuzzer, a minute each.
"$racine/scripts/fuzz.sh" 60

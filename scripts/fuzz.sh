#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the `fuzz` preset) and runs each for a bounded time,
# two at a time: fuzz.sh [SECONDES par cible, 60 par défaut]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
secondes=${1:-60}
"$racine/scripts/dependances.sh"
cd "$racine"
cmake --preset fuzz -DZERODOVEZ_FUZZ_SECONDES="$secondes" >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
ctest --preset fuzz -j "$(nproc)"
grep -E "Testing: fuzz_|^(Done|stat::average_exec_per_sec)" build-fuzz/Testing/Temporary/LastTest.log
# The engine's corpus: an input steers a whole game when it holds its 12 choices (who begins,
# the first piece, the ten moves).
find build-fuzz/corpus/moteur -type f -printf '%s\n' | sort -n | awk '
  { longueurs[NR] = $1; if ($1 >= 12) entieres++ }
  END { printf "corpus moteur : %d entrées, longueur médiane %d octets, %d %% mènent toute une partie\n",
               NR, longueurs[int((NR + 1) / 2)], 100 * entieres / NR }'

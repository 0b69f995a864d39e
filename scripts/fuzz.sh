#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time:
# fuzz.sh [SECONDES par cible, 60 par défaut]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
secondes=${1:-60}
"$racine/scripts/dependances.sh"
CC=clang CXX=clang++ "$racine/scripts/construire.sh" build-fuzz -DZERODOVEZ_FUZZ=ON -DZERODOVEZ_FENETRE=OFF \
  -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$racine/build-fuzz"
mkdir -p corpus/moteur corpus/console corpus/partie
cp "$racine"/tests/console/*.txt corpus/console/  # the console scripts as seeds
cp "$racine"/tests/fuzz/graines-moteur/* corpus/moteur/  # whole games
cp "$racine"/tests/fuzz/graines-partie/* corpus/partie/  # real game lines, of every kind
# An input of the engine's target is a game, a byte a step: 32 bytes hold the longest.
for cible in moteur console partie; do
  echo "== fuzz_$cible, $secondes s"
  case $cible in moteur) longueur=32 ;; partie) longueur=512 ;; *) longueur=4096 ;; esac
  if ! ./tests/fuzz/fuzz_$cible -max_total_time="$secondes" -timeout=20 -rss_limit_mb=4096 -max_len="$longueur" \
      -print_final_stats=1 corpus/$cible > fuzz_$cible.log 2>&1; then
    tail -n 60 fuzz_$cible.log
    exit 1
  fi
  grep -E "^(Done|stat::average_exec_per_sec)" fuzz_$cible.log
done
# The engine's corpus: an input steers a whole game when it holds its 12 choices (who begins,
# the first piece, the ten moves).
find corpus/moteur -type f -printf '%s\n' | sort -n | awk '
  { longueurs[NR] = $1; if ($1 >= 12) entieres++ }
  END { printf "corpus moteur : %d entrées, longueur médiane %d octets, %d %% mènent toute une partie\n",
               NR, longueurs[int((NR + 1) / 2)], 100 * entieres / NR }' 

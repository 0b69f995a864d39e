#!/usr/bin/env bash
# The native bench and the WebAssembly one side by side, on the same machine, in one run:
# comparer-web.sh [TOURS, 5 par défaut]. Each is run in turn; the best time of each is kept.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
tours=${1:-5}
[ -x "$racine/build/bench/zerodovez-bench" ] || "$racine/scripts/construire.sh" release >/dev/null
[ -f "$racine/build-web/bench/zerodovez-bench.js" ] || "$racine/scripts/construire-web.sh" 2>/dev/null
temps() { "$@" | sed -n 's/^Temps total : \([0-9.]*\) s$/\1/p'; }
natif=() web=()
for _ in $(seq "$tours"); do
  natif+=("$(temps "$racine/build/bench/zerodovez-bench")")
  web+=("$(temps node --no-experimental-fetch "$racine/build-web/bench/zerodovez-bench.js")")
done
meilleur() { printf '%s\n' "$@" | sort -n | sed -n 1p; }
n=$(meilleur "${natif[@]}") w=$(meilleur "${web[@]}")
echo "natif : ${natif[*]} s (meilleur $n s)"
echo "WebAssembly : ${web[*]} s (meilleur $w s)"
awk -v n="$n" -v w="$w" 'BEGIN { printf "rapport WebAssembly / natif : %.2f\n", w / n }'

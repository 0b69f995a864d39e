#!/usr/bin/env bash
# Several processes of the game server on this machine, sharing their rooms through a local
# Redis: process i listens on port PREMIER+i-1 and is reached there directly (its public
# address), whichever process a player first asked. Any of the addresses serves the whole game;
# a load balancer in front is the README's deployment. Ctrl+C stops them all.
# serveur-grappe.sh [N, 2 par défaut] [PREMIER, 8001 par défaut] [PORT_REDIS, 6390 par défaut]
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
n=${1:-2}
premier=${2:-8001}
port_redis=${3:-6390}
"$racine/scripts/construire-site.sh"

pids=()
arreter() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait
}
trap arreter EXIT INT TERM

redis-server --port "$port_redis" --bind 127.0.0.1 --save '' --appendonly no --protected-mode yes \
  --loglevel warning &
pids+=($!)
for _ in $(seq 50); do
  redis-cli -p "$port_redis" ping >/dev/null 2>&1 && break
  sleep 0.1
done

for i in $(seq 0 $((n - 1))); do
  port=$((premier + i))
  node "$racine/serveur/principal.mjs" --port "$port" --adresse 127.0.0.1 \
    --redis "redis://127.0.0.1:$port_redis" --adresse-publique "127.0.0.1:$port" &
  pids+=($!)
done
wait -n

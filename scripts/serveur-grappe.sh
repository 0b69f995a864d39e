#!/usr/bin/env bash
# Several processes of the game server on this machine, sharing their rooms through a local
# Redis and their games through a local PostgreSQL: process i listens on port PREMIER+i-1 and is
# reached there directly (its public address), whichever process a player first asked. Any of the
# addresses serves the whole game; a load balancer in front is the README's deployment. A process
# that dies leaves its games to the others. Ctrl+C stops them all.
# serveur-grappe.sh [N, 2 par défaut] [PREMIER, 8001 par défaut] [PORT_REDIS, 6390 par défaut]
#                   [PORT_POSTGRES, 5490 par défaut]
# PostgreSQL keeps its cluster in donnees/postgres/ (made at the first run).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
n=${1:-2}
premier=${2:-8001}
port_redis=${3:-6390}
port_pg=${4:-5490}
"$racine/scripts/construire-site.sh"

pids=()
pid_pg=
arreter() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # PostgreSQL's fast shutdown, once the servers that use it are gone.
  [ -n "$pid_pg" ] && kill -INT "$pid_pg" 2>/dev/null || true
  wait
}
trap arreter EXIT INT TERM

# Debian's PostgreSQL, not on PATH; never run as root (as its own user then).
bin_pg=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
if [ -z "$bin_pg" ]; then
  echo "PostgreSQL est introuvable (/usr/lib/postgresql/*/bin) : lancez scripts/dependances.sh." >&2
  exit 1
fi
comme=()
[ "$(id -u)" -eq 0 ] && comme=(setpriv --reuid=postgres --regid=postgres --init-groups --)
donnees_pg="$racine/donnees/postgres"
if [ ! -f "$donnees_pg/PG_VERSION" ]; then
  mkdir -p "$donnees_pg"
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$donnees_pg"
  "${comme[@]}" "$bin_pg/initdb" -D "$donnees_pg" -U zerodovez --auth=trust -E UTF8 >/dev/null
fi
"${comme[@]}" "$bin_pg/postgres" -D "$donnees_pg" -p "$port_pg" -k "$donnees_pg" -c listen_addresses=127.0.0.1 &
pid_pg=$!
pret=
for _ in $(seq 100); do
  if "$bin_pg/pg_isready" -q -h 127.0.0.1 -p "$port_pg"; then pret=1; break; fi
  sleep 0.1
done
if [ -z "$pret" ]; then
  echo "PostgreSQL ne répond pas sur le port $port_pg." >&2
  exit 1
fi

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
    --redis "redis://127.0.0.1:$port_redis" --adresse-publique "127.0.0.1:$port" \
    --base "postgres://zerodovez@127.0.0.1:$port_pg/postgres" &
  pids+=($!)
done
wait -n

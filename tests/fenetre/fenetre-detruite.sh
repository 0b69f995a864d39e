#!/usr/bin/env bash
# A window manager that destroys the main window (rather than asking it to close) ends the
# program, during the machine's turn as at rest. fenetre-detruite.sh PROGRAMME
set -euo pipefail
programme=$1
source "$(dirname "$0")/sur-l-ecran.sh"

for moment in repos tour-machine; do
  "$programme" > "$travail/programme.log" 2>&1 &
  pid=$!
  pids+=($pid)
  fenetre=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zerodovez \.\.\.$' | sed -n 1p)
  sleep 1
  if [ "$moment" = tour-machine ]; then
    eval "$(xdotool getwindowgeometry --shell "$fenetre")"
    menu=$((HEIGHT - 490))
    xdotool mousemove $((X + 158 + 57)) $((Y + menu + 252 + 12)) click 1  # "Donner la pièce"
    sleep 0.3  # the blink of the machine's column lasts 800 ms
  fi
  xdotool windowclose "$fenetre"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "$moment : le programme vit encore sans fenêtre" >&2
    exit 1
  fi
  statut=0
  wait "$pid" || statut=$?
  if [ "$statut" -ne 0 ]; then
    echo "$moment : statut $statut" >&2
    cat "$travail/programme.log" >&2
    exit 1
  fi
  echo "$moment : fin du programme avec sa fenêtre"
done

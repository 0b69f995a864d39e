# Sourced by the scripts that start the real program: an X server of their own (Xvfb), on a
# display number the server chooses, stopped with whatever else they started.
#   source ecran-virtuel.sh; ecran_virtuel; ... (the EXIT trap stops everything and cleans up)
pids=()
travail=$(mktemp -d)
arreter_tout() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap arreter_tout EXIT

ecran_virtuel() {
  exec 3> "$travail/ecran"
  Xvfb -displayfd 3 -screen 0 800x700x24 -nolisten tcp > "$travail/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$travail/ecran" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n1 "$travail/ecran")
  export XDG_RUNTIME_DIR=$travail
  unset QT_QPA_PLATFORM
}

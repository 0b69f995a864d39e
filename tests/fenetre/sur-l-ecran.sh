# Sourced by the tests that start the real program in the tests' X server (the fixture
# `ecran`, ecran-virtuel.sh, whose display is named in the file ZERODOVEZ_AFFICHAGE): sets
# DISPLAY, a scratch folder `travail`, and an EXIT trap that stops every process listed in `pids`
# and removes the folder.
pids=()
travail=$(mktemp -d)
arreter_tout() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$travail"
}
trap arreter_tout EXIT

export DISPLAY=:$(head -n1 "${ZERODOVEZ_AFFICHAGE:?le test se lance par ctest, avec l\'écran virtuel}")
export XDG_RUNTIME_DIR=$travail
unset QT_QPA_PLATFORM

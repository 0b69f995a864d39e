#!/usr/bin/env bash
# The real program in a real X server: start it, click a piece of the pool and the give
# button, and see the machine's stones appear on the board. e2e.sh PROGRAMME
set -euo pipefail
programme=$1
source "$(dirname "$0")/../../scripts/ecran-virtuel.sh"
ecran_virtuel

"$programme" > "$travail/programme.log" 2>&1 &
pids+=($!)
fenetre=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zerodovez \.\.\.$' | head -n1)
sleep 1  # the start message and the first paint
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
menu=$((HEIGHT - 490))  # no window manager: the window is its client area under the menu bar

# Share of dark pixels on the board (client y 306 to 458).
sombre() {
  import -window root "$travail/ecran.png"
  convert "$travail/ecran.png" -crop "400x152+$((X + 20))+$((Y + menu + 306))" -colorspace gray \
    -threshold 25% -format '%[fx:1-mean]' info:
}
avant=$(sombre)
cp "$travail/ecran.png" "$travail/avant.png"

xdotool mousemove $((X + 20 + 40 * 9 + 19)) $((Y + menu + 60 + 19)) click 1  # piece 9, NNNN
sleep 0.3
xdotool mousemove $((X + 158 + 57)) $((Y + menu + 252 + 12)) click 1         # "Donner la pièce"

for _ in $(seq 60); do
  sleep 0.5
  apres=$(sombre)
  if awk -v a="$avant" -v b="$apres" 'BEGIN { exit !(b > a + 0.03) }'; then
    echo "plateau sombre avant : $avant, après : $apres"
    exit 0
  fi
done
echo "les pierres de la machine ne sont pas apparues (avant : $avant, après : $apres)" >&2
cat "$travail/programme.log" >&2
exit 1

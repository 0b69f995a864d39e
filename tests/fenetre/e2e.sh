#!/usr/bin/env bash
# The real program in a real X server: start it, click a piece of the pool and the give
# button, and see on the screen the machine's stones appear on the board and the piece it
# placed leave the pool. e2e.sh PROGRAMME
set -euo pipefail
programme=$1
source "$(dirname "$0")/sur-l-ecran.sh"

"$programme" > "$travail/programme.log" 2>&1 &
pids+=($!)
fenetre=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zerodovez \.\.\.$' | sed -n 1p)
sleep 1  # the start message and the first paint
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
menu=$((HEIGHT - 490))  # no window manager: the window is its client area under the menu bar

# Share of dark pixels on the board (client y 306 to 458), or in a box of the client area.
sombre() {
  import -window root "$travail/ecran.png"
  sombre_dans 400x152+20+306
}
sombre_dans() {
  local l=${1%%x*} reste=${1#*x}
  local h=${reste%%+*} x=${reste#*+}
  local y=${x#*+}
  x=${x%%+*}
  convert "$travail/ecran.png" -crop "${l}x${h}+$((X + x))+$((Y + menu + y))" -colorspace gray \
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
    sleep 0.5
    import -window root "$travail/ecran.png"
    reserve=$(sombre_dans 38x152+380+60)  # the slot of piece 9, all black before
    if awk -v r="$reserve" 'BEGIN { exit !(r > 0.01) }'; then
      echo "la pièce posée par la machine reste affichée dans la réserve (sombre : $reserve)" >&2
      exit 1
    fi
    exit 0
  fi
done
echo "les pierres de la machine ne sont pas apparues (avant : $avant, après : $apres)" >&2
cat "$travail/programme.log" >&2
exit 1

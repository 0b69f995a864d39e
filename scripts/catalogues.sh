#!/usr/bin/env bash
# The translation catalogues of po/: regenerates po/zerodovez.pot from the sentences marked in
# the sources (C++, JavaScript and the page's HTML), then brings every catalogue of po/LINGUAS up
# to date with it (msgmerge keeps the .pot's order, so that two catalogues edited apart merge
# line by line; a message changed is to translate again, never guessed from a near one).
#   catalogues.sh            write po/ anew
#   catalogues.sh verifier   change nothing; fail, naming them, when po/ is not what the sources
#                            mark (a sentence marked and not in the catalogues, or gone from them)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
mode=${1:-ecrire}
travail=$(mktemp -d /tmp/catalogues-XXXXXX)
trap 'rm -rf "$travail"' EXIT
pot=$travail/zerodovez.pot

# The C++ sentences: the engine (its generated tables hold none), the console, the window, the
# WebAssembly module and the rules' tools.
mapfile -t sources_cpp < <(find engine console ui web docs -path '*/tables' -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort)
# (xgettext warns of the bug address, which the project has none of: said only on a failure.)
xgettext --language=C++ --from-code=UTF-8 --sort-by-file --add-comments=TRADUCTEURS: \
  --keyword=_ --keyword=_n:1,2 --keyword=_p:1c,2 \
  --package-name=Zerodovez --package-version=1.1 --msgid-bugs-address= \
  --add-location=file --no-wrap --force-po --output="$pot" "${sources_cpp[@]}" 2>"$travail/avis" || { cat "$travail/avis" >&2; exit 1; }
sed -i -e '1s/.*/# Every sentence of Zerodovez, in French, its source language./' \
  -e '2,4d' -e 's/charset=CHARSET/charset=UTF-8/' "$pot"
# The page's and the game server's sentences (t, tn, tp), then every text and label of the page's
# HTML, after the C++ ones, whose header the template keeps.
mapfile -t sources_js < <(find web serveur \( -name '*.js' -o -name '*.mjs' \) -print | LC_ALL=C sort)
xgettext --language=JavaScript --from-code=UTF-8 --sort-by-file --add-comments=TRADUCTEURS: \
  --keyword= --keyword=t --keyword=tn:1,2 --keyword=tp:1c,2 --add-location=file --no-wrap --force-po \
  --output="$travail/scripts.pot" "${sources_js[@]}" 2>"$travail/avis" || { cat "$travail/avis" >&2; exit 1; }
node web/site/catalogues.mjs --page web/site/index.html >"$travail/page.pot"
msgcat --use-first --sort-by-file --add-location=file --no-wrap "$pot" "$travail/scripts.pot" "$travail/page.pot" -o "$travail/tout.pot"
mv "$travail/tout.pot" "$pot"

# The date of the template changes at every run: a .pot that differs by it alone is kept as it was.
sans_date() { grep -v '^"POT-Creation-Date:' "$1"; }
if [ -f po/zerodovez.pot ] && diff -q <(sans_date po/zerodovez.pot) <(sans_date "$pot") >/dev/null; then
  cp po/zerodovez.pot "$pot"
fi

statut=0
if [ "$mode" = verifier ]; then
  if ! diff -u <(sans_date po/zerodovez.pot) <(sans_date "$pot") >"$travail/ecarts"; then
    echo "po/zerodovez.pot ne suit plus les sources (bash scripts/catalogues.sh le refait) :" >&2
    cat "$travail/ecarts" >&2
    statut=1
  fi
else
  cp "$pot" po/zerodovez.pot
fi
for langue in $(grep -v '^#' po/LINGUAS); do
  cp "po/$langue.po" "$travail/$langue.po"
  msgmerge --quiet --update --backup=none --add-location=file --no-wrap --no-fuzzy-matching "$travail/$langue.po" "$pot"
  if [ "$mode" = verifier ]; then
    if ! diff -q "po/$langue.po" "$travail/$langue.po" >/dev/null; then
      echo "po/$langue.po n'est pas fusionné avec po/zerodovez.pot (bash scripts/catalogues.sh)" >&2
      statut=1
    fi
  else
    cp "$travail/$langue.po" "po/$langue.po"
  fi
done
exit $statut

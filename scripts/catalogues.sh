#!/usr/bin/env bash
# Regenerates the catalogues' template po/zerodovez.pot from every sentence the product marks
# (the page's scripts: t, tn, tp; its HTML: every text and label), then brings each
# po/LANGUE.po up to date with it (msgmerge, in the template's order), ready to translate.
# A comment "// TRADUCTEURS: …" just above a message reaches its translators.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
communs=(--from-code=UTF-8 --add-comments=TRADUCTEURS: --sort-by-file --package-name=Zerodovez
  --msgid-bugs-address=zerodovez --no-wrap)
find web serveur -name '*.js' -o -name '*.mjs' | LC_ALL=C sort >"$temporaire/scripts"
xgettext "${communs[@]}" --language=JavaScript --keyword= --keyword=t --keyword=tn:1,2 --keyword=tp:1c,2 \
  --files-from="$temporaire/scripts" -o "$temporaire/scripts.pot"
node web/site/catalogues.mjs --page web/site/index.html >"$temporaire/page.pot"
msgcat --sort-by-file --no-wrap --use-first "$temporaire/scripts.pot" "$temporaire/page.pot" -o po/zerodovez.pot
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --sort-by-file --no-wrap --no-fuzzy-matching "$po" po/zerodovez.pot
done

// The page's catalogues: each po/LANGUE.po read and written as a small JSON the page loads
// (langues/LANGUE.json), with the list of the languages it can speak (langue/disponibles.js) and
// the manifest in each.
// A message is keyed by its msgid, or by its context and msgid joined by U+0004 as gettext does;
// a plural message holds its forms, and the catalogue its Plural-Forms rule as a tree the page
// evaluates (the site's policy forbids compiling code from text).
//   node web/site/catalogues.mjs PO SITE
// It also lists the texts of the page's HTML as messages, for scripts/catalogues.sh:
//   node web/site/catalogues.mjs --page web/site/index.html > page.pot
import { readFileSync, readdirSync, mkdirSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const CONTEXTE = '\u0004';
const ECHAPPEMENTS = { n: '\n', t: '\t', r: '\r', '"': '"', '\\': '\\', a: '\x07', b: '\b', f: '\f', v: '\v' };

// One quoted piece of a .po line, its escapes read.
function chaine(texte, ligne) {
  const m = /^"((?:[^"\\]|\\.)*)"$/u.exec(texte.trim());
  if (!m) throw new Error(`ligne ${ligne} : chaîne attendue, lu « ${texte.trim()} »`);
  return m[1].replace(/\\(.)/gu, (_, c) => {
    if (!(c in ECHAPPEMENTS)) throw new Error(`ligne ${ligne} : échappement inconnu « \\${c} »`);
    return ECHAPPEMENTS[c];
  });
}

/**
 * The entries of a .po text: [{contexte?, id, pluriel?, textes: [msgstr, msgstr[1]…], floue}],
 * the header (msgid "") included; obsolete entries (#~) left out.
 */
export function lirePo(texte) {
  const entrees = [];
  let entree = null;
  let champ = null;  // the field the next continued string adds to: [object, key]
  let floue = false;
  const finir = () => {
    if (entree) entrees.push(entree);
    entree = null;
  };
  texte.split('\n').forEach((brute, i) => {
    const ligne = brute.trim();
    const n = i + 1;
    if (ligne === '' || ligne.startsWith('#~')) return;
    if (ligne.startsWith('#')) {
      if (entree?.id !== undefined) finir();
      if (ligne.startsWith('#,') && /\bfuzzy\b/u.test(ligne)) floue = true;
      return;
    }
    if (ligne.startsWith('"')) {
      if (!champ) throw new Error(`ligne ${n} : suite de chaîne hors d'un champ`);
      champ[0][champ[1]] += chaine(ligne, n);
      return;
    }
    const m = /^(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(.*)$/u.exec(ligne);
    if (!m) throw new Error(`ligne ${n} : mot-clé inconnu « ${ligne} »`);
    const [, mot, indice, reste] = m;
    const valeur = chaine(reste, n);
    if (mot === 'msgctxt' || (mot === 'msgid' && entree?.id !== undefined)) finir();
    entree ??= { textes: [], floue };
    floue = false;
    if (mot === 'msgctxt') champ = [entree, 'contexte'];
    else if (mot === 'msgid') champ = [entree, 'id'];
    else if (mot === 'msgid_plural') champ = [entree, 'pluriel'];
    else champ = [entree.textes, indice === undefined ? 0 : Number(indice)];
    champ[0][champ[1]] = valeur;
  });
  finir();
  return entrees;
}

// The Plural-Forms rule, a C expression of n, read into a tree: a number, 'n', or
// [operator, operands…] (the conditional as '?').
const BINAIRES = [['||'], ['&&'], ['==', '!='], ['<', '<=', '>', '>='], ['+', '-'], ['*', '/', '%']];
export function lireRegle(texte) {
  const jetons = texte.match(/\d+|n|\|\||&&|[=!<>]=|[-+*/%<>!?:()]/gu) ?? [];
  if (jetons.join('') !== texte.replace(/[\s;]/gu, '')) throw new Error(`règle de pluriel illisible : ${texte}`);
  let i = 0;
  const attendre = (j) => {
    if (jetons[i++] !== j) throw new Error(`règle de pluriel illisible : ${texte}`);
  };
  const conditionnelle = () => {
    const condition = binaire(0);
    if (jetons[i] !== '?') return condition;
    ++i;
    const oui = conditionnelle();
    attendre(':');
    return ['?', condition, oui, conditionnelle()];
  };
  const binaire = (niveau) => {
    if (niveau === BINAIRES.length) return unaire();
    let gauche = binaire(niveau + 1);
    while (BINAIRES[niveau].includes(jetons[i])) gauche = [jetons[i++], gauche, binaire(niveau + 1)];
    return gauche;
  };
  const unaire = () => {
    const j = jetons[i++];
    if (j === '!') return ['!', unaire()];
    if (j === '(') {
      const dedans = conditionnelle();
      attendre(')');
      return dedans;
    }
    if (j === 'n') return 'n';
    if (/^\d+$/u.test(j ?? '')) return Number(j);
    throw new Error(`règle de pluriel illisible : ${texte}`);
  };
  const arbre = conditionnelle();
  if (i !== jetons.length) throw new Error(`règle de pluriel illisible : ${texte}`);
  return arbre;
}

/**
 * The catalogue the page loads, from a .po text: {langue, formes (the number of plural forms),
 * regle (the tree of Plural-Forms), messages}. Fuzzy and untranslated messages are left out:
 * the page then says them in French.
 */
export function catalogue(texte) {
  const entrees = lirePo(texte);
  const entete = entrees.find((e) => e.id === '' && e.contexte === undefined);
  if (!entete) throw new Error('catalogue sans en-tête');
  const champ = (nom) => new RegExp(`^${nom}:\\s*(.*)$`, 'mu').exec(entete.textes[0])?.[1].trim();
  const formes = /nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*([^;]+)/u.exec(champ('Plural-Forms') ?? '');
  if (!formes) throw new Error('catalogue sans Plural-Forms');
  const messages = {};
  for (const e of entrees) {
    if (e === entete || e.floue || e.textes.length === 0 || e.textes.some((t) => t === '')) continue;
    const cle = e.contexte === undefined ? e.id : `${e.contexte}${CONTEXTE}${e.id}`;
    messages[cle] = e.pluriel === undefined ? e.textes[0] : e.textes;
  }
  return { langue: champ('Language'), formes: Number(formes[1]), regle: lireRegle(formes[2]), messages };
}

/**
 * Writes each PO/*.po as SITE/langues/LANGUE.json, the list of them as SITE/langue/disponibles.js,
 * and beside the site's French manifest one per language (manifest-LANGUE.webmanifest), which the
 * page names in that language.
 */
export function ecrireCatalogues(po, site) {
  const langues = readdirSync(po).filter((f) => f.endsWith('.po')).sort().map((f) => {
    const c = catalogue(readFileSync(join(po, f), 'utf8'));
    if (c.langue !== basename(f, '.po')) throw new Error(`${f} : en-tête Language « ${c.langue} »`);
    return c;
  });
  mkdirSync(join(site, 'langues'), { recursive: true });
  mkdirSync(join(site, 'langue'), { recursive: true });
  const manifeste = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
  for (const c of langues) {
    writeFileSync(join(site, 'langues', `${c.langue}.json`), JSON.stringify(c));
    const dit = (texte) => c.messages[texte] ?? texte;
    writeFileSync(join(site, `manifest-${c.langue}.webmanifest`), `${JSON.stringify({ ...manifeste, lang: c.langue,
      name: dit(manifeste.name), short_name: dit(manifeste.short_name), description: dit(manifeste.description) }, null, 2)}\n`);
  }
  writeFileSync(join(site, 'langue', 'disponibles.js'),
    `export const DISPONIBLES = ${JSON.stringify(langues.map((c) => c.langue))};\n`);
}

// The HTML's texts as the browser reads them (langue.js translates the page's text nodes and
// these attributes).
const ENTITES = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0' };
const decoder = (texte) => texte.replace(/&(?:#(\d+)|([a-z]+));/gu, (tout, n, nom) => (n ? String.fromCodePoint(Number(n)) : ENTITES[nom] ?? tout));
const ATTRIBUTS = /\s(?:aria-label|alt|title|placeholder)="([^"]*)"/gu;
const guillemets = (texte) => `"${texte.replace(/[\\"]/gu, (c) => `\\${c}`).replace(/\n/gu, '\\n')}"`;

/** The texts of an HTML page (text, labels, its description) as a .pot, each with its line. */
export function extrairePage(html, chemin) {
  const lignes = new Map();  // message → the lines it is read at
  const noter = (texte, position) => {
    const propre = decoder(texte).trim();
    if (!propre || !/\p{L}/u.test(propre)) return;
    const ligne = html.slice(0, position).split('\n').length;
    lignes.set(propre, [...(lignes.get(propre) ?? []), ligne]);
  };
  for (const m of html.matchAll(/<(style|script)\b[\s\S]*?<\/\1>|<!--[\s\S]*?-->|<!DOCTYPE[^>]*>|<[^>]*>|[^<]+/gu)) {
    const [morceau] = m;
    if (!morceau.startsWith('<')) noter(morceau, m.index);
    else if (!/^<(style|script|!)/u.test(morceau)) {
      for (const a of morceau.matchAll(ATTRIBUTS)) noter(a[1], m.index + a.index);
      if (/name="description"/u.test(morceau)) noter(/content="([^"]*)"/u.exec(morceau)[1], m.index);
    }
  }
  const entete = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n';
  return [entete, ...[...lignes].map(([texte, ou]) => `#: ${ou.map((l) => `${chemin}:${l}`).join(' ')}\nmsgid ${guillemets(texte)}\nmsgstr ""\n`)]
    .join('\n');
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  if (process.argv[2] === '--page') process.stdout.write(extrairePage(readFileSync(process.argv[3], 'utf8'), process.argv[3]));
  else ecrireCatalogues(process.argv[2], process.argv[3]);
}

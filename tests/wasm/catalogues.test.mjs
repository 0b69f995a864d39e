// The page's catalogues: the build's reader of .po files (web/site/catalogues.mjs) on a small
// catalogue holding what gettext writes (plurals, contexts, escapes, strings over several lines,
// fuzzy and obsolete entries), the Plural-Forms rules of a few languages evaluated as the page
// evaluates them (web/langue/pluriel.js), the texts the HTML page gives its translators, and the
// project's own catalogues: each one checked by msgfmt, English complete.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { racine } from './outils.mjs';

const { catalogue, ecrireCatalogues, extrairePage, lirePo, lireRegle, CONTEXTE } =
  await import(pathToFileURL(join(racine, 'web', 'site', 'catalogues.mjs')).href);
const { formePlurielle } = await import(pathToFileURL(join(racine, 'web', 'langue', 'pluriel.js')).href);

const ENTETE = `msgid ""
msgstr ""
"Language: xx\\n"
"Content-Type: text/plain; charset=UTF-8\\n"
"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\\n"
`;
const FIXTURE = `# A translator's comment
${ENTETE}
#: web/partie/a.js:3
msgid "Conseil"
msgstr "Hint"

#. TRADUCTEURS: a piece of the game
msgctxt "pièce"
msgid "Pièce"
msgstr "Piece"

msgid "{n} pièce"
msgid_plural "{n} pièces"
msgstr[0] "{n} kus"
msgstr[1] "{n} kusy"
msgstr[2] "{n} kusů"

msgid ""
"Une phrase "
"sur deux lignes"
msgstr ""
"A sentence "
"over two lines"

msgid "Échappés : \\"a\\"\\t\\\\ et\\nfin"
msgstr "Escaped: \\"a\\"\\t\\\\ and\\nend"

#, fuzzy
msgid "Douteux"
msgstr "Doubtful"

msgid "Pas traduit"
msgstr ""

#~ msgid "Ancien"
#~ msgstr "Old"
`;

describe('a .po file read into the page\'s catalogue', () => {
  const c = catalogue(FIXTURE);

  test('its language, plural forms and translated messages, by msgid or context', () => {
    assert.equal(c.langue, 'xx');
    assert.equal(c.formes, 3);
    assert.deepEqual(c.messages, {
      'Conseil': 'Hint',
      [`pièce${CONTEXTE}Pièce`]: 'Piece',
      '{n} pièce': ['{n} kus', '{n} kusy', '{n} kusů'],
      'Une phrase sur deux lignes': 'A sentence over two lines',
      'Échappés : "a"\t\\ et\nfin': 'Escaped: "a"\t\\ and\nend',
    });
  });

  test('fuzzy, untranslated and obsolete entries are read but left out of the page\'s catalogue', () => {
    const entrees = lirePo(FIXTURE);
    assert.equal(entrees.find((e) => e.id === 'Douteux').floue, true);
    assert.deepEqual(entrees.find((e) => e.id === 'Pas traduit').textes, ['']);
    assert.equal(entrees.some((e) => e.id === 'Ancien'), false);
    assert.equal(entrees.find((e) => e.id === '{n} pièce').pluriel, '{n} pièces');
  });

  test('what is not a .po is refused with its line', () => {
    for (const [texte, erreur] of [
      [`${ENTETE}\nmsgid "a\\q"\nmsgstr "b"\n`, /ligne 7 : échappement inconnu/u],
      [`${ENTETE}\nmsgid "a"\nmsgstr b\n`, /ligne 8 : chaîne attendue/u],
      [`${ENTETE}\nmsgid "a"\nmsgtxt "b"\n`, /ligne 8 : mot-clé inconnu/u],
      ['"suite"\n', /ligne 1 : suite de chaîne hors d'un champ/u],
      ['msgid "a"\nmsgstr "b"\n', /catalogue sans en-tête/u],
      ['msgid ""\nmsgstr "Language: xx\\n"\n', /catalogue sans Plural-Forms/u],
    ]) assert.throws(() => catalogue(texte), erreur);
  });
});

describe('plural rules, as the page evaluates them', () => {
  // Each language's rule with the form it gives for the numbers 0, 1, 2, 5, 11, 21, 22, 101, 111.
  const NOMBRES = [0, 1, 2, 5, 11, 21, 22, 101, 111];
  const REGLES = [
    ['(n != 1)', [1, 0, 1, 1, 1, 1, 1, 1, 1]],  // English
    ['(n > 1)', [0, 0, 1, 1, 1, 1, 1, 1, 1]],  // French
    ['0', [0, 0, 0, 0, 0, 0, 0, 0, 0]],  // Japanese
    ['(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)', [2, 0, 1, 2, 2, 0, 1, 0, 2]],  // Russian
    ['(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)', [0, 1, 2, 3, 4, 4, 4, 5, 4]],  // Arabic
    ['!(n == 1)', [1, 0, 1, 1, 1, 1, 1, 1, 1]],
  ];
  for (const [regle, formes] of REGLES) {
    test(regle, () => assert.deepEqual(NOMBRES.map((n) => formePlurielle(lireRegle(regle), n)), formes));
  }
  test('a rule that is not one is refused', () => {
    for (const regle of ['n ==', '(n > 1', 'n ? 1', 'x > 1', 'n > 1)']) assert.throws(() => lireRegle(regle), /règle de pluriel illisible/u);
  });
});

test('the texts of an HTML page: text, labels, description, once each with its lines; not its style, script or markup', () => {
  const html = `<!DOCTYPE html>
<html lang="fr"><head><meta name="description" content="Le jeu">
<style>p { content: "Pas moi"; }</style><script>const a = "Pas moi";</script></head>
<body><button aria-label="Début &amp; fin">Fermer<span>Ctrl+Z</span></button>
<!-- Pas moi --><p>Fermer</p>  <p> 123 </p></body></html>`;
  const pot = extrairePage(html, 'page.html');
  const messages = lirePo(pot).filter((e) => e.id !== '').map((e) => e.id);
  assert.deepEqual(messages, ['Le jeu', 'Début & fin', 'Fermer', 'Ctrl+Z']);
  assert.match(pot, /#: page\.html:4 page\.html:5\nmsgid "Fermer"/u);
});

test('the site\'s files: one JSON and one manifest per catalogue, and the list of languages', () => {
  const dossier = mkdtempSync(join(tmpdir(), 'catalogues-'));
  mkdirSync(join(dossier, 'po'));
  mkdirSync(join(dossier, 'site'));
  writeFileSync(join(dossier, 'po', 'xx.po'), `${FIXTURE}\nmsgid "Le jeu"\nmsgstr "The game"\n`);
  writeFileSync(join(dossier, 'site', 'manifest.webmanifest'), JSON.stringify({ name: 'Zerodovez', description: 'Le jeu', lang: 'fr' }));
  ecrireCatalogues(join(dossier, 'po'), join(dossier, 'site'));
  assert.equal(JSON.parse(readFileSync(join(dossier, 'site', 'langues', 'xx.json'), 'utf8')).messages.Conseil, 'Hint');
  assert.deepEqual(JSON.parse(readFileSync(join(dossier, 'site', 'manifest-xx.webmanifest'), 'utf8')),
    { name: 'Zerodovez', description: 'The game', lang: 'xx' });
  assert.equal(readFileSync(join(dossier, 'site', 'langue', 'disponibles.js'), 'utf8'), 'export const DISPONIBLES = ["xx"];\n');
  writeFileSync(join(dossier, 'po', 'yy.po'), FIXTURE);
  assert.throws(() => ecrireCatalogues(join(dossier, 'po'), join(dossier, 'site')), /yy\.po : en-tête Language « xx »/u);
});

describe('the project\'s catalogues', () => {
  const po = join(racine, 'po');
  const langues = readdirSync(po).filter((f) => f.endsWith('.po'));
  test('each language listed in po/LINGUAS has its catalogue', () => {
    const listees = readFileSync(join(po, 'LINGUAS'), 'utf8').replace(/#.*/gu, '').split(/\s+/u).filter((l) => l);
    assert.deepEqual(langues.map((f) => f.replace(/\.po$/u, '')).sort(), listees.sort());
  });
  for (const f of langues) {
    test(`${f}: msgfmt --check finds nothing, and the page reads it`, () => {
      execFileSync('msgfmt', ['--check', '--statistics', '-o', '/dev/null', join(po, f)], { stdio: 'pipe' });
      assert.ok(Object.keys(catalogue(readFileSync(join(po, f), 'utf8')).messages).length > 0);
    });
  }
  test('English: every message of the template there and translated, none fuzzy', () => {
    execFileSync('msgcmp', [join(po, 'en.po'), join(po, 'zerodovez.pot')], { stdio: 'pipe' });
    const entrees = lirePo(readFileSync(join(po, 'en.po'), 'utf8')).filter((e) => e.id !== '');
    assert.deepEqual(entrees.filter((e) => e.floue || e.textes.some((t) => t === '')).map((e) => e.id), []);
  });
});

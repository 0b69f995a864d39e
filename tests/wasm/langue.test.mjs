// The language of the engine's module, as the page's worker chooses it (zdv_langue): a list as
// navigator.languages gives it, the first with a catalogue, French when none has; the engine's
// sentences in the language chosen.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { constructionWeb } from './outils.mjs';

let m;

// Calls a function of the module with a text, NUL-terminated, and reads its text back.
function avecTexte(fonction, texte) {
  const octets = new TextEncoder().encode(`${texte}\0`);
  const adresse = m._malloc(octets.length);
  m.HEAPU8.set(octets, adresse);
  try {
    return m.UTF8ToString(fonction(adresse));
  } finally {
    m._free(adresse);
  }
}

before(async () => {
  const dossier = join(constructionWeb, 'web', 'moteur');
  const creerModule = (await import(pathToFileURL(join(dossier, 'zerodovez-web.js')).href)).default;
  m = await creerModule({ wasmBinary: readFileSync(join(dossier, 'zerodovez-web.wasm')) });
  m._zdv_initialiser();
});

test('la langue choisie est la première de la liste qui a un catalogue, le français sinon', () => {
  const cas = [['en-US', 'en'], ['en-GB:fr', 'en'], ['de-DE:en', 'en'], ['fr-FR:en', 'fr'], ['de', 'fr'], ['', 'fr']];
  for (const [liste, langue] of cas) assert.equal(avecTexte(m._zdv_langue, liste), langue, liste);
});

test('le moteur parle la langue choisie', () => {
  const ligne = 'zerodovez 1 deux : >7 10R>8 5>1 9>5 7>3 1R>4 2R>2 8R>0 3>9 4>6 6';
  for (const [liste, resultat, refus] of [
    ['fr', 'Les noirs gagnent 9 à 8', 'tour 1 (« 5 ») : le premier tour ne place rien, il donne une pièce'],
    ['en-US', 'Black wins 9 to 8', 'turn 1 (“5”): the first turn places nothing, it gives a piece'],
  ]) {
    avecTexte(m._zdv_langue, liste);
    assert.equal(avecTexte(m._zdv_charger_partie, ligne), '');
    assert.equal(m.UTF8ToString(m._zdv_phrase_resultat()), resultat);
    assert.equal(avecTexte(m._zdv_charger_partie, 'zerodovez 1 deux : 5'), refus);
  }
});

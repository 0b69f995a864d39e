// Whole games played by clicks: the machine's moves and gifts are those of the native console
// given the same choices, the canvas shows the record after every turn (blink released, both
// counters right), and the live region tells each of the machine's moves.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  C, attendre, attendreEtat, cliquer, lireJeu, lireToile, nouvellePartie, ouvrirPage, pixel, siteEtNavigateur,
} from './outils.mjs';
import { executer } from '../wasm/outils.mjs';

const racine = join(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '..', '..');
const consoleNative = process.env.ZERODOVEZ_CONSOLE ?? join(racine, 'build', 'console', 'zerodovez-console');
const { ETAT, GEOMETRIE: G } = C;

const env = siteEtNavigateur();

// Whether the red selection arrow stands under pool slot q.
async function flecheSous(page, q) {
  const [r, g, b] = await pixel(page, G.GAUCHE + G.PAS * q + G.DECALAGE_FLECHE + 8, G.HAUT_FLECHE_SOUS + 9);
  return r > 150 && g < 80 && b < 80;
}

// The canvas shows the record as it stands, and nothing left of the blink.
async function verifierToile(page) {
  const jeu = await lireJeu(page);
  const toile = await lireToile(page);
  assert.equal(toile.cases, jeu.cases);
  assert.deepEqual(toile.contoursRouges, [], 'la colonne jouée n\'est plus marquée');
  assert.deepEqual(toile.compteursJustes, [true, true], `compteurs ${jeu.chaines.map((c) => c.taille)}`);
}

// The machine's move as the page must tell it, from the board before and after.
function annonceAttendue(avant, apres, piece) {
  const colonne = [...Array(10).keys()].find((c) => avant.cases[4 * c] === '.' && apres.cases[4 * c] !== '.');
  // The column as it stands, from the top.
  const duHaut = [...apres.cases.slice(4 * colonne, 4 * colonne + 4)].reverse().map((x) => ({ B: 'blanc', N: 'noir' })[x]);
  const don = apres.etat === ETAT.PLACER ? `, et vous donne la pièce ${apres.pieceAPlacer}` : '';
  return `La machine place la pièce ${piece} en colonne ${colonne + 1}, de haut en bas ${duHaut.join(', ')}${don}.`;
}

// Plays a whole game by clicks with a fixed choice rule; returns the console commands of the
// same choices and the machine's lines as the page recorded them.
async function jouer(page, premier) {
  const commandes = [];
  const lignes = [];
  if (premier === 'machine') {
    await nouvellePartie(page, 'machine');
    await attendreEtat(page, ETAT.PLACER);
    const jeu = await lireJeu(page);
    commandes.push(`nouvelle machine ${jeu.pieceAPlacer}`);
    assert.equal(await page.locator('#annonce').textContent(), `La machine commence et vous donne la pièce ${jeu.pieceAPlacer}.`);
  } else {
    commandes.push('nouvelle humain');
  }
  for (let tour = 0; ; ++tour) {
    let jeu = await lireJeu(page);
    if (jeu.etat === ETAT.PLACER) {
      assert.ok(await flecheSous(page, jeu.pieceAPlacer), 'la flèche montre la pièce reçue');
      const vides = [...Array(10).keys()].filter((c) => jeu.cases[4 * c] === '.');
      const colonne = vides[(tour * 7) % vides.length];
      const retournee = tour % 2 === 1;
      // Anywhere in the column's half: its left or right edge, near the middle or the ends.
      const x = G.GAUCHE + G.PAS * colonne + [2, 20, 37][tour % 3];
      const y = G.HAUT_PLATEAU + (retournee ? [78, 150][tour % 2] : [2, 74][tour % 2]);
      await cliquer(page, x, y);
      commandes.push(`placer ${colonne + 1}${retournee ? ' R' : ''}`);
      jeu = await lireJeu(page);
      assert.notEqual(jeu.cases[4 * colonne], '.', `placée en colonne ${colonne + 1}`);
      await verifierToile(page);
    }
    if (jeu.etat === ETAT.FIN) break;
    assert.equal(jeu.etat, ETAT.DONNER);
    const reserve = [...Array(10).keys()].filter((q) => jeu.disponibles[q]);
    const piece = reserve[(tour * 3) % reserve.length];
    await cliquer(page, G.GAUCHE + G.PAS * piece + [1, 20, 38][tour % 3], G.HAUT_RESERVE + [3, 140][tour % 2]);
    assert.equal((await lireJeu(page)).pieceChoisie, piece, 'la pièce cliquée est choisie');
    assert.ok(await flecheSous(page, piece), 'la flèche montre la pièce choisie');
    const avant = await lireJeu(page);
    await page.locator('#donner').click();
    commandes.push(`donner ${piece}`);
    await attendre(page, () => [2, 4].includes(window.zerodovez.jeu.etat) && !window.zerodovez.occupe(), null, 'la machine joue');
    lignes.push(await page.locator('#reflexion').textContent());
    jeu = await lireJeu(page);
    assert.equal(await page.locator('#annonce').textContent(), annonceAttendue(avant, jeu, piece));
    await verifierToile(page);
    if (jeu.etat === ETAT.FIN) break;
  }
  return { commandes, lignes };
}

for (const premier of ['humain', 'machine']) {
  test(`une partie entière, ${premier} commence`, async () => {
    const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url);
    const { commandes, lignes } = await jouer(page, premier);
    const natif = executer(consoleNative, [], `${commandes.join('\n')}\n`);
    assert.equal(natif.statut, 0, natif.erreurs);
    const attendues = natif.sortie.split('\n').filter((l) => l.startsWith('Prof :'));
    assert.deepEqual(lignes, attendues);
    const jeu = await lireJeu(page);
    assert.equal(jeu.etat, ETAT.FIN);
    assert.match(jeu.phrase, /^Fin de la partie : /);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
}

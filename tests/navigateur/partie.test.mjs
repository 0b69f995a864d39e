// Whole games played by clicks: the machine's moves and gifts are those of the native console
// given the same choices, and the canvas shows the record after every turn.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { test } from 'node:test';
import { attendreEtat, cliquer, lireJeu, ouvrirPage, pixel, siteEtNavigateur } from './outils.mjs';

const racine = join(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '..', '..');
const consoleNative = process.env.ZERODOVEZ_CONSOLE ?? join(racine, 'build', 'console', 'zerodovez-console');
const ETAT = { DONNER: 1, PLACER: 2, FIN: 4 };

const env = siteEtNavigateur();

// The board as the canvas shows it: the centre of each cell, stone or not.
async function plateauAffiche(page) {
  let cases = '';
  for (let i = 0; i < 40; ++i) {
    const [r, g, b] = await pixel(page, 20 + 40 * Math.floor(i / 4) + 19, 420 - 38 * (i % 4) + 26);
    cases += r === 239 && g === 239 && b === 239 ? '.' : r + g + b < 270 ? 'N' : 'B';
  }
  return cases;
}

// Whether the red selection arrow stands under pool slot q.
async function flecheSous(page, q) {
  const [r, g, b] = await pixel(page, 40 * q + 30 + 8, 212 + 9);
  return r > 150 && g < 80 && b < 80;
}

// Plays a whole game by clicks with a fixed choice rule; returns the console commands of the
// same choices and the machine's lines as the page recorded them.
async function jouer(page, premier) {
  const commandes = [];
  const lignes = [];
  if (premier === 'machine') {
    await page.click('text=Fichier');
    await page.click('text=Nouvelle Partie');
    await page.click('text=Machine commence (noirs)');
    await attendreEtat(page, ETAT.PLACER);
    commandes.push(`nouvelle machine ${(await lireJeu(page)).pieceAPlacer}`);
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
      await cliquer(page, 20 + 40 * colonne + 19, retournee ? 440 : 330);
      commandes.push(`placer ${colonne + 1}${retournee ? ' R' : ''}`);
      jeu = await lireJeu(page);
      assert.equal(await plateauAffiche(page), jeu.cases);
    }
    if (jeu.etat === ETAT.FIN) break;
    assert.equal(jeu.etat, ETAT.DONNER);
    const reserve = [...Array(10).keys()].filter((q) => jeu.disponibles[q]);
    const piece = reserve[(tour * 3) % reserve.length];
    await cliquer(page, 20 + 40 * piece + 19, 100);
    assert.ok(await flecheSous(page, piece), 'la flèche montre la pièce choisie');
    await cliquer(page, 158 + 57, 252 + 12);
    commandes.push(`donner ${piece}`);
    await page.waitForFunction(() => [2, 4].includes(window.zerodovez.partie.etat()), null, { timeout: 20000 });
    lignes.push(await page.locator('#reflexion').textContent());
    jeu = await lireJeu(page);
    assert.equal(await plateauAffiche(page), jeu.cases);
    if (jeu.etat === ETAT.FIN) break;
  }
  return { commandes, lignes };
}

for (const premier of ['humain', 'machine']) {
  test(`une partie entière, ${premier} commence`, async () => {
    const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url);
    const { commandes, lignes } = await jouer(page, premier);
    const natif = spawnSync(consoleNative, [], { input: `${commandes.join('\n')}\n` });
    assert.equal(natif.status, 0, natif.stderr.toString());
    const attendues = natif.stdout.toString().split('\n').filter((l) => l.startsWith('Prof :'));
    assert.deepEqual(lignes, attendues);
    const jeu = await lireJeu(page);
    assert.equal(jeu.etat, ETAT.FIN);
    assert.match(jeu.phrase, /^Fin de la partie : /);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
}

// The page stays alive while the machine thinks: its search runs in the engine's thread, so that
// during a deliberately long one (depth 8 on the first move, seconds) the thinking icon shows,
// the wait and what the thread reports show after a second, the menus answer, and a new game
// abandons the search at once.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { C, attendre, attendreEtat, lireJeu, nouvellePartie, pageParTest, pixel, siteEtNavigateur } from './outils.mjs';

const { ETAT } = C;
const env = siteEtNavigateur();
const t = pageParTest(env);

// The machine's searches made deep in the page's engine thread (a fresh thread searches as deep
// as ever).
async function rendreLesRecherchesLongues(page) {
  await page.evaluate(() => window.zerodovez.moteur.appeler('choisirProfondeur', 8));
}

test('pendant une longue recherche, la page répond, et une nouvelle partie l\'abandonne', { timeout: 60000 }, async () => {
  const { page } = t;
  await rendreLesRecherchesLongues(page);
  await page.locator('#donner').click();
  await attendre(page, () => /depuis \d+ s/.test(document.getElementById('attente').textContent), null,
    'l\'attente se montre après une seconde');
  assert.equal((await lireJeu(page)).etat, ETAT.REFLEXION, 'la machine cherche encore');
  const [r, g, b] = await pixel(page, 216 + 16, 248 + 16);
  assert.ok(r + g + b < 3 * 90, 'l\'icône de réflexion est dessinée');

  // What the thread reports shows where the person waits.
  await page.evaluate(() => window.zerodovez.moteur.travailleur.dispatchEvent(
    new MessageEvent('message', { data: { avancement: { texte: 'profondeur 7', fraction: 0.5 } } })));
  await attendre(page, () => document.getElementById('attente').textContent.endsWith('profondeur 7'), null,
    'l\'avancement se montre');

  // The menus answer: one opens and closes, the about box opens and closes.
  await page.click('text=Fichier');
  assert.equal(await page.getAttribute('#menus .menu > [role=menuitem]', 'aria-expanded'), 'true');
  await page.keyboard.press('Escape');
  await page.click('#a-propos-menu');
  assert.ok(await page.locator('#a-propos').isVisible());
  await page.click('#fermer');
  assert.equal((await lireJeu(page)).etat, ETAT.REFLEXION, 'tout cela pendant la recherche');

  // A new game, at once, and the abandoned search never lands.
  await nouvellePartie(page, 'humain');
  await attendreEtat(page, ETAT.DONNER);
  await page.waitForTimeout(2000);
  const jeu = await lireJeu(page);
  assert.equal(jeu.cases, '.'.repeat(40));
  assert.equal(await page.locator('#attente').textContent(), '');

  // The fresh thread plays.
  await page.locator('#donner').click();
  await attendreEtat(page, ETAT.PLACER);
  assert.equal((await lireJeu(page)).cases.replaceAll('.', '').length, 4);
});

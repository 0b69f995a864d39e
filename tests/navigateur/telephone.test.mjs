// On a phone: the window as wide as the screen, no horizontal scrolling, taps that play, a
// menu usable by touch.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { attendreEtat, cliquer, lireJeu, ouvrirPage, siteEtNavigateur } from './outils.mjs';

const TELEPHONE = { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 };

const env = siteEtNavigateur();

test('360 × 740 au toucher : la fenêtre tient en largeur et se joue du doigt', async () => {
  const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, TELEPHONE);
  const mesures = await page.evaluate(() => {
    const t = document.getElementById('client').getBoundingClientRect();
    return { defilement: document.documentElement.scrollWidth, largeur: t.width, hauteur: t.height };
  });
  assert.ok(mesures.defilement <= 360, `largeur de la page : ${mesures.defilement}`);
  assert.equal(mesures.largeur, 360);
  assert.ok(Math.abs(mesures.hauteur - (490 * 360) / 459) < 1, 'les proportions de la fenêtre');

  await attendreEtat(page, 1);
  await cliquer(page, 20 + 40 * 5 + 19, 100, { toucher: true });
  assert.equal((await lireJeu(page)).pieceChoisie, 5);
  await cliquer(page, 158 + 57, 252 + 12, { toucher: true });
  await attendreEtat(page, 2);
  await cliquer(page, 20 + 40 * 2 + 19, 330, { toucher: true });
  const jeu = await lireJeu(page);
  assert.equal(jeu.etat, 1);
  assert.notEqual(jeu.cases.slice(8, 12), '....', 'la pièce reçue est posée en colonne 3');

  await page.tap('text=Fichier');
  await page.tap('text=Nouvelle Partie');
  await page.tap('text=Machine commence (noirs)');
  await attendreEtat(page, 2);
  assert.equal((await lireJeu(page)).cases, '.'.repeat(40));
  assert.deepEqual(erreurs, []);
  await contexte.close();
});

// axe-core, the checker accessibility engineers run, over the page in each state a player meets:
// the start, a game under way, each dialog, the dark look, a phone, and over the rules page. No
// violation is allowed: a new one fails here, named with where it is.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { C, attendre, attendreCalme, attendreEtat, ouvrirPage, serveurDeJeuEtNavigateur, violationsAxe } from './outils.mjs';

const { ETAT } = C;
const env = serveurDeJeuEtNavigateur();

const ouvert = (page, id) => attendre(page, (i) => document.getElementById(i).open, id, `la boîte ${id}`, 60000);
const partie = (page) => page.click('#menus > .menu > [role=menuitem]:text-is("Partie")');
async function fermer(page) {
  await page.keyboard.press('Escape');
  await attendre(page, () => !document.querySelector('dialog[open]'), null, 'la boîte fermée');
}
// The open dialog closed, then the dialog `id` opened by the menu "Partie"'s `item`.
async function parPartie(page, item, id) {
  await fermer(page);
  await partie(page);
  await page.click(item);
  await ouvert(page, id);
}

// Each state, reached from the one before, on the same page.
const ETATS = [
  ['le départ', async () => {}],
  ['une partie en cours', async (page) => {
    await page.click('#donner');
    await attendreEtat(page, ETAT.PLACER);
  }],
  ['la revue', async (page) => {
    await partie(page);
    await page.click('#revoir');
    await ouvert(page, 'revue');
    await attendre(page, () => document.querySelectorAll('#revue-tours li').length > 0, null, 'les tours revus');
  }],
  ['le problème du jour', async (page) => {
    await fermer(page);
    await partie(page);
    await page.click('#probleme-du-jour');
    await attendre(page, () => document.getElementById('enonce-probleme').textContent, null, 'le problème', 60000);
  }],
  ['à propos', async (page) => {
    await page.click('#quitter-probleme');
    await attendreCalme(page);
    await page.click('#a-propos-menu');
    await ouvert(page, 'a-propos');
  }],
  ['les statistiques', (page) => parPartie(page, '#statistiques-menu', 'statistiques')],
  ['l\'invitation', async (page) => {
    await fermer(page);
    await attendre(page, () => document.getElementById('inviter').getAttribute('aria-disabled') === 'false', null, 'le serveur');
    await page.click('#menus > .menu > [role=menuitem]:text-is("Fichier")');
    await page.click('text=Jouer en ligne');
    await page.click('#inviter');
    await ouvert(page, 'invitation');
  }],
  ['le guide', (page) => parPartie(page, '#apprendre', 'guide')],
];

test('la page du jeu, dans chaque état, au bureau', { timeout: 300000 }, async () => {
  const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url);
  for (const [etat, aller] of ETATS) {
    await aller(page);
    assert.deepEqual(await violationsAxe(page), [], etat);
  }
  assert.deepEqual(erreurs, []);
  await contexte.close();
});

for (const [nom, options] of [
  ['l\'aspect sombre', { colorScheme: 'dark' }],
  ['un téléphone', { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2 }],
  ['un téléphone, le guide de la première visite', { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true, guide: true }],
]) {
  test(`la page du jeu : ${nom}`, { timeout: 120000 }, async () => {
    const { page, erreurs, contexte } = await ouvrirPage(env.navigateur, env.serveur.url, options);
    if (options.guide) await ouvert(page, 'guide');
    assert.deepEqual(await violationsAxe(page), [], 'au départ');
    assert.deepEqual(erreurs, []);
    await contexte.close();
  });
}

test('la page de la règle, claire et sombre', async () => {
  for (const colorScheme of ['light', 'dark']) {
    const contexte = await env.navigateur.newContext({ colorScheme });
    const page = await contexte.newPage();
    await page.goto(new URL('regle-du-jeu.html', env.serveur.url).href);
    assert.deepEqual(await violationsAxe(page), [], colorScheme);
    await contexte.close();
  }
});

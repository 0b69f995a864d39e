// The rules as a page of the site: read with its landmarks, headings and named pictures, its
// links back to the game; kept at the worker's install, so that it opens offline; no page error.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { lancerNavigateur, ouvrirPage, servirEnComptant } from './outils.mjs';

const REGLE = 'regle-du-jeu.html';
let navigateur;
before(async () => {
  navigateur = await lancerNavigateur();
});
after(() => navigateur.close());

// The site served for the test's while, stopped whatever happens.
async function avecSite(faire) {
  const serveur = await servirEnComptant();
  try {
    await faire(serveur);
  } finally {
    serveur.arreter();
  }
}

// A page of the context at `adresse`, its console and page errors recorded.
async function ouvrir(contexte, adresse) {
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('console', (m) => { if (m.type() === 'error') erreurs.push(`${m.text()} ${m.location().url}`); });
  page.on('pageerror', (e) => erreurs.push(String(e)));
  await page.goto(adresse);
  return { page, erreurs };
}

// What a screen reader finds on the rules page: its language, its landmarks, one title and the
// sections under it, every picture named.
async function lireRegle(page) {
  return {
    langue: await page.locator('html').getAttribute('lang'),
    banniere: await page.getByRole('banner').count(),
    liens: await page.getByRole('navigation').getByRole('link').allTextContents(),
    principal: await page.getByRole('main').count(),
    titres: await page.getByRole('heading', { level: 1 }).count(),
    sections: await page.getByRole('heading', { level: 2 }).count(),
    images: await page.getByRole('img').evaluateAll((l) => l.map((i) => i.getAttribute('aria-label') ?? '')),
  };
}

function verifierRegle(lu) {
  assert.equal(lu.langue, 'fr');
  assert.equal(lu.banniere, 1);
  assert.deepEqual(lu.liens, ['Revenir au jeu', 'Télécharger la règle (PDF)']);
  assert.equal(lu.principal, 1);
  assert.equal(lu.titres, 1);
  assert.ok(lu.sections >= 2, `${lu.sections} sections`);
  assert.ok(lu.images.length > 0 && lu.images.every((nom) => /^(pièce \d|Plateau)/.test(nom)), lu.images.join(' | '));
}

test('la page de la règle : lisible, et son lien mène au jeu', () => avecSite(async (serveur) => {
  const contexte = await navigateur.newContext();
  const { page, erreurs } = await ouvrir(contexte, new URL(REGLE, serveur.url).href);
  verifierRegle(await lireRegle(page));
  const retour = await page.getByRole('link', { name: 'Revenir au jeu' }).getAttribute('href');
  assert.equal(new URL(retour, page.url()).href, serveur.url);
  assert.deepEqual(erreurs, []);
  await contexte.close();
}));

test('hors ligne : la page de la règle, gardée dès la première visite du jeu, s\'ouvre sans réseau', async () => {
  const serveur = await servirEnComptant();
  const { page, erreurs, contexte } = await ouvrirPage(navigateur, serveur.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
  assert.ok(await page.evaluate((f) => caches.match(f).then(Boolean), REGLE), 'kept at install');
  await contexte.setOffline(true);
  serveur.arreter();
  const regle = await ouvrir(contexte, new URL(REGLE, serveur.url).href);
  verifierRegle(await lireRegle(regle.page));
  assert.deepEqual(regle.erreurs, []);
  assert.deepEqual(erreurs, []);
  await contexte.close();
});

test('la page de la règle tient en largeur sur un téléphone, sans défiler de côté', () => avecSite(async (serveur) => {
  for (const largeur of [320, 360, 390]) {
    const contexte = await navigateur.newContext({ viewport: { width: largeur, height: 700 }, isMobile: true, hasTouch: true });
    const { page, erreurs } = await ouvrir(contexte, new URL(REGLE, serveur.url).href);
    const large = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(large <= largeur, `${large} px de large sur ${largeur}`);
    // The pieces' table whole: piece 9's column inside the screen.
    const derniere = await page.getByRole('img', { name: /^pièce 9/ }).boundingBox();
    assert.ok(derniere.x + derniere.width <= largeur, JSON.stringify(derniere));
    assert.deepEqual(erreurs, []);
    await contexte.close();
  }
}));

test('« Revenir au jeu » ferme l\'onglet de la règle ouvert par le jeu, qui reste seul', () => avecSite(async (serveur) => {
  const contexte = await navigateur.newContext();
  const jeu = await contexte.newPage();
  await jeu.goto(serveur.url);
  const [regle] = await Promise.all([contexte.waitForEvent('page'), jeu.evaluate((f) => { window.open(f, '_blank'); }, REGLE)]);
  await regle.waitForLoadState();
  await Promise.all([regle.waitForEvent('close'), regle.getByRole('link', { name: 'Revenir au jeu' }).click()]);
  assert.deepEqual(contexte.pages(), [jeu], 'un seul jeu, celui qui était là');
  await contexte.close();
}));

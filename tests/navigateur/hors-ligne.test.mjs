// Installable and offline: the first visit light (each file downloaded once, the rules, the
// online client and the big icons only when asked for); after it the game loads and plays with the network cut,
// and the rules open if they were opened once; a new version of the site replaces the kept one
// at the next visit.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { C, attendre, attendreCalme, attendreEtat, lancerNavigateur, lireJeu, ouvrirPage, servirEnComptant, site } from './outils.mjs';
import { aLaDemande, fichiersDuSite, versionDuSite, versionner } from '../../web/site/versionner-site.mjs';

const modele = join(import.meta.dirname, '..', '..', 'web', 'site', 'sw.js');

let navigateur;
before(async () => {
  navigateur = await lancerNavigateur();
});
after(() => navigateur.close());

// Waits until the kept copies are exactly `noms` (the new one filled, the old ones removed).
async function attendreCaches(page, noms) {
  for (let essai = 0; essai < 100; ++essai) {
    if ((await page.evaluate(() => caches.keys())).join() === noms.join()) return;
    await page.waitForTimeout(100);
  }
  assert.fail(`copies gardées : ${await page.evaluate(() => caches.keys())}, attendu ${noms}`);
}

// Waits until the service worker has kept the site and controls the page.
async function attendreCopie(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
}

test('le manifeste : nom, langue, icônes', async () => {
  const serveur = await servirEnComptant();
  try {
    const { page, erreurs, contexte } = await ouvrirPage(navigateur, serveur.url);
    const manifeste = await page.evaluate(async () => {
      const lien = document.querySelector('link[rel=manifest]').href;
      return (await fetch(lien)).json();
    });
    assert.equal(manifeste.name, 'Zerodovez');
    assert.equal(manifeste.lang, 'fr');
    for (const icone of manifeste.icons) {
      const r = await page.request.get(new URL(icone.src, serveur.url).href);
      assert.equal(r.status(), 200, icone.src);
    }
    assert.deepEqual(erreurs, []);
    await contexte.close();
  } finally {
    serveur.arreter();
  }
});

const REGLE = fichiersDuSite(site).find((f) => f.endsWith('.pdf'));
const ko = (requetes) => requetes.reduce((s, r) => s + r.octets, 0) / 1024;

// The budgets, in bytes sent (the server gzips text and the engine's module): the page and its
// engine before play; then the rest of the site the worker keeps. Unpacked, the same files are
// about 290 and 300 Ko: a server that stopped compressing would break both.
test('la première visite : chaque fichier une fois, ni le document de la règle ni le client en ligne, 250 Ko avant de jouer et 350 en tout', async () => {
  const serveur = await servirEnComptant();
  try {
    const { page, erreurs, contexte } = await ouvrirPage(navigateur, serveur.url);
    const avantDeJouer = ko(serveur.requetes);
    await attendreCopie(page);
    const chemins = serveur.requetes.filter((r) => r.statut === 200).map((r) => r.chemin);
    assert.deepEqual(chemins.filter((c, i) => chemins.indexOf(c) !== i), [], 'files downloaded twice');
    assert.deepEqual(chemins.filter((c) => aLaDemande(c.slice(1))), [], 'files fetched that the page did not ask for');
    assert.ok(avantDeJouer <= 250, `${avantDeJouer.toFixed(1)} Ko before the game can be played`);
    assert.ok(ko(serveur.requetes) <= 350, `${ko(serveur.requetes).toFixed(1)} Ko at the first visit`);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  } finally {
    serveur.arreter();
  }
});

// Asks for a file as the page's "Règle du jeu", or the browser installing the site, do
// (through the service worker): its status.
const demander = (page, f) => page.evaluate((f) => fetch(encodeURI(f)).then((r) => r.status), f);
const ouvrirRegle = (page) => demander(page, REGLE);
const ICONE = 'icone-512.png';

test('hors ligne : chaque fichier du site est gardé, la règle et les icônes une fois demandées, et la page revient et se joue sans réseau', async () => {
  const serveur = await servirEnComptant();
  const { page, erreurs, contexte } = await ouvrirPage(navigateur, serveur.url);
  await attendreCopie(page);
  // The worker's own copy, not the browser's HTTP cache: every file of the site but those kept
  // on demand, the page itself.
  const fichiers = ['./', ...fichiersDuSite(site).filter((f) => !aLaDemande(f))];
  const manquants = await page.evaluate(async (fichiers) => {
    const absents = [];
    for (const f of fichiers) if (!(await caches.match(f.split('/').map(encodeURIComponent).join('/')))) absents.push(f);
    return absents;
  }, fichiers);
  assert.deepEqual(manquants, [], 'files the worker does not keep');
  for (const f of [REGLE, ICONE]) {
    assert.equal(await demander(page, f), 200, f);
    assert.equal(serveur.requetes.filter((r) => r.chemin === `/${f}`).length, 1, f);
  }
  await contexte.setOffline(true);
  serveur.arreter();
  await page.reload();
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page revient hors ligne');
  for (const f of [REGLE, ICONE]) assert.equal(await demander(page, f), 200, `${f}, asked once, offline`);
  await attendreEtat(page, C.ETAT.DONNER);
  await page.locator('#donner').click();
  await attendreEtat(page, C.ETAT.PLACER);
  const colonne = (await lireJeu(page)).cases.startsWith('....') ? 0 : 1;
  await page.locator(`#plateau [data-index="${colonne}"]`).click();
  await attendreCalme(page);
  const jeu = await lireJeu(page);
  assert.equal(jeu.etat, C.ETAT.DONNER);
  assert.equal(jeu.cases.replaceAll('.', '').length, 8);
  assert.deepEqual(erreurs, []);
  await contexte.close();
});

test('une nouvelle version du site remplace la copie gardée, la règle déjà gardée comprise', async () => {
  const copie = mkdtempSync(join(tmpdir(), 'zerodovez-site-'));
  cpSync(site, copie, { recursive: true });
  const serveur = await servirEnComptant(copie);
  try {
    const { page, erreurs, contexte } = await ouvrirPage(navigateur, serveur.url);
    await attendreCopie(page);
    assert.equal(await ouvrirRegle(page), 200);
    const avant = await page.evaluate(() => caches.keys());
    // The next version: another page title, the same files' names; its worker written by the build's step.
    const index = join(copie, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('<title>Zerodovez</title>', '<title>Zerodovez 2</title>'));
    versionner(copie, modele);
    const suivante = versionDuSite(copie);
    assert.notEqual(suivante, versionDuSite(site), 'a file\'s content changes the version');
    const sw = join(copie, 'sw.js');
    // Published later, as a new version is: the server's dates, to the second, must differ.
    const plusTard = new Date(Date.now() + 60000);
    for (const f of [index, sw]) utimesSync(f, plusTard, plusTard);
    // The browser's look for a new worker at the next visit (it spaces its own checks out).
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await attendreCaches(page, [`zerodovez-${suivante}`]);
    await page.reload();
    assert.equal(await page.title(), 'Zerodovez 2');
    // The rules, the same in both versions, kept by the first, are kept by the next.
    assert.ok(await page.evaluate((f) => caches.match(encodeURI(f)).then(Boolean), REGLE), 'the rules kept by the new version');
    assert.equal(avant.length, 1);
    assert.deepEqual(erreurs, []);
    await contexte.close();
  } finally {
    serveur.arreter();
    rmSync(copie, { recursive: true, force: true });
  }
});

// Shared by the browser tests: the built site served on the loopback address, and Debian's
// Chromium driven by Playwright, every page failing its test on any console or page error.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { readFileSync, realpathSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, afterEach, before, beforeEach } from 'node:test';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const racine = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const site = process.env.ZERODOVEZ_SITE ?? join(racine, 'build-web', 'site');
export const scriptsConsole = join(racine, 'tests', 'console');
/** The numbers the page shares with the engine, as the build generated them. */
export const constructionWeb = process.env.ZERODOVEZ_BUILD_WEB ?? join(racine, 'build-web');
export const C = await import(pathToFileURL(join(constructionWeb, 'web', 'moteur', 'constantes.js')).href);
const { GEOMETRIE: G, ETAT } = C;

/** The page's engine module loaded under node, to ask it what the page should show. */
export async function moteurSousNode() {
  const dossier = join(constructionWeb, 'web', 'moteur');
  const { chargerPartie } = await import(pathToFileURL(join(dossier, 'zerodovez.js')).href);
  return chargerPartie({ wasmBinary: readFileSync(join(dossier, 'zerodovez-web.wasm')) });
}

/** Window points: the middle of pool piece q, of column c's upper and lower halves, the give button. */
export const POINTS = {
  piece: (q) => [G.GAUCHE + G.PAS * q + G.PAS / 2, G.HAUT_RESERVE + 2 * G.PIERRE],
  colonne: (c, retournee = false) => [G.GAUCHE + G.PAS * c + G.PAS / 2, G.HAUT_PLATEAU + (retournee ? 3 : 1) * G.PIERRE],
  bouton: [G.BOUTON.x + Math.floor(G.BOUTON.l / 2), G.BOUTON.y + Math.floor(G.BOUTON.h / 2)],
};

/**
 * Serves the site (or another folder) as the game server serves it (serveur/statique.mjs), on a
 * free loopback port, recording every answer: { url, requetes: [{ chemin, statut, octets }],
 * arreter() }, `octets` being the body's length as announced.
 */
export async function servirEnComptant(dossier = site) {
  const { servirFichier } = await import('../../serveur/statique.mjs');
  const racineSite = realpathSync(dossier);
  const requetes = [];
  const serveur = createServer((req, res) => {
    const chemin = new URL(req.url, 'http://x').pathname;
    const ecrire = res.writeHead.bind(res);
    res.writeHead = (statut, entetes) => {
      requetes.push({ chemin: decodeURIComponent(chemin), statut, octets: Number(entetes?.['Content-Length'] ?? 0) });
      return ecrire(statut, entetes);
    };
    servirFichier(racineSite, req, res, chemin);
  });
  serveur.listen(0, '127.0.0.1');
  await once(serveur, 'listening');
  return {
    url: `http://127.0.0.1:${serveur.address().port}/`,
    requetes,
    arreter: () => { serveur.closeAllConnections(); serveur.close(); },
  };
}

/**
 * The game server (serveur/principal.mjs) serving the site and the rooms on a loopback port (a
 * free one unless given: the same port brings a stopped server back where the pages look for
 * it), its seats held `attente` seconds for a player whose connection was lost (the server's
 * own default unless given); { url, port, arreter() } once it listens.
 */
export async function servirAvecServeur({ port = 0, dossier = site, attente, pendule } = {}) {
  const args = [join(racine, 'serveur', 'principal.mjs'), '--port', String(port), '--adresse', '127.0.0.1', '--site', dossier];
  if (attente !== undefined) args.push('--attente', String(attente));
  // The server's test hook: each side of a timed game has `pendule` ms, whatever its control.
  const env = pendule === undefined ? process.env : { ...process.env, ZERODOVEZ_ESSAI_PENDULE_MS: String(pendule) };
  const serveur = spawn(process.execPath, args, { stdio: ['ignore', 'pipe', 'pipe'], env });
  let lu = '';
  serveur.stdout.setEncoding('utf8');
  serveur.stderr.setEncoding('utf8');
  serveur.stderr.on('data', (m) => { lu += m; });
  const fini = once(serveur, 'exit');
  const ecoute = (async () => {
    while (!/http:\/\/127\.0\.0\.1:(\d+)\//.test(lu)) lu += (await once(serveur.stdout, 'data'))[0];
  })();
  const delai = new Promise((_, rejeter) => setTimeout(() => rejeter(new Error(`le serveur de jeu ne démarre pas : ${lu}`)), 20000));
  await Promise.race([ecoute, delai, fini.then(() => { throw new Error(`le serveur de jeu s'est arrêté : ${lu}`); })]);
  const p = Number(lu.match(/http:\/\/127\.0\.0\.1:(\d+)\//)[1]);
  return {
    url: `http://127.0.0.1:${p}/`,
    port: p,
    /** Stops it (as Ctrl+C would), and resolves once it has ended. */
    async arreter() {
      if (serveur.exitCode !== null || serveur.signalCode !== null) return;
      serveur.kill('SIGTERM');
      const force = setTimeout(() => serveur.kill('SIGKILL'), 5000);
      await fini;
      clearTimeout(force);
    },
  };
}

/**
 * Debian's Chromium, headless; nothing is downloaded. Its pages speak French unless a context asks
 * for another locale: the page follows the browser's languages, and headless Chromium's are English.
 */
export async function lancerNavigateur() {
  const navigateur = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const nouveauContexte = navigateur.newContext.bind(navigateur);
  navigateur.newContext = (options = {}) => nouveauContexte({ locale: 'fr-FR', ...options });
  return navigateur;
}

// On a static host the page's look for the game server is answered 404, which the browser
// reports on its console: that answer is the one expected there, not an error of the page.
const sondeDuServeur = (m) => /\/salons\/etat$/.test(m.location().url) && /status of 404/.test(m.text());

/**
 * A new page (in its own context) that records every console error and page error in
 * `erreurs`; `options` go to the context (viewport, touch, scale, colour scheme), but `guide`:
 * unless it is set, the guided first game is marked seen, as by a player who has been here.
 */
export async function ouvrirPage(navigateur, url, { guide = false, ...options } = {}) {
  const contexte = await navigateur.newContext(options);
  // Links that the page opens (rules, mail) are recorded instead of followed.
  await contexte.addInitScript(() => {
    window.__ouverts = [];
    window.open = (adresse, cible) => { window.__ouverts.push({ adresse, cible }); return null; };
  });
  if (!guide) await contexte.addInitScript(marquerGuideVu);
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('console', (m) => { if (m.type() === 'error' && !sondeDuServeur(m)) erreurs.push(m.text()); });
  page.on('pageerror', (e) => erreurs.push(String(e)));
  await page.goto(url);
  await attendre(page, () => window.zerodovez !== undefined, null, 'la page se charge');
  await attendreCalme(page);
  return { page, contexte, erreurs };
}

/** In a page's script: the guided first game marked seen (storage refused: nothing to do). */
export function marquerGuideVu() {
  try {
    localStorage.setItem('zerodovez-guide', 'vu');
  } catch {
    // Refused storage shows no guide by itself.
  }
}

// For the tests of a file (or a suite): what `servir()` serves and one browser, ready in
// `env.serveur` and `env.navigateur` once the tests run.
function servirEtNaviguer(servir) {
  const env = {};
  before(async () => {
    env.serveur = await servir();
    env.navigateur = await lancerNavigateur();
  });
  after(async () => {
    await env.navigateur.close();
    await env.serveur.arreter();
  });
  return env;
}

/** The site (or another folder) served as files, and one browser, for the tests of a file. */
export const siteEtNavigateur = (dossier = site) => servirEtNaviguer(() => servirEnComptant(dossier));

/** The site served by the game server (invitations answered), and one browser, for the tests of a file. */
export const serveurDeJeuEtNavigateur = () => servirEtNaviguer(() => servirAvecServeur());

/**
 * A fresh page for every test of the file, in `t.page` (with `t.contexte`), and the test
 * failed on any console or page error.
 */
export function pageParTest(env, options = {}) {
  const t = {};
  beforeEach(async () => {
    Object.assign(t, await ouvrirPage(env.navigateur, env.serveur.url, options));
  });
  afterEach(async () => {
    assert.deepEqual(t.erreurs, []);
    await t.contexte.close();
  });
  return t;
}

/**
 * Waits until `condition` holds in the page, and fails within `delai` ms with a message saying
 * what did not come and the game as it stands, rather than leaving the test to hang.
 */
export async function attendre(page, condition, argument, quoi, delai = 15000) {
  try {
    await page.waitForFunction(condition, argument, { timeout: delai });
  } catch (e) {
    const jeu = await page.evaluate(() => window.zerodovez?.jeu).catch(() => null);
    assert.fail(`${quoi} : rien après ${delai} ms (${e.message.split('\n')[0]}) ; jeu : ${JSON.stringify(jeu)}`);
  }
}

/** Waits until the page no longer waits for the engine (its answers drawn, the machine's turn over). */
export function attendreCalme(page, delai) {
  return attendre(page, () => !window.zerodovez.occupe(), null, 'la page attend encore le moteur', delai);
}

/**
 * axe-core's violations on the page as it stands, one line each (the rule, then where), the page
 * given the checker the accessibility engineers run (node_modules/axe-core).
 */
export async function violationsAxe(page) {
  // Evaluated rather than added as a script tag: the site's policy refuses inline scripts.
  if (!await page.evaluate(() => typeof window.axe === 'object'))
    await page.evaluate(readFileSync(join(racine, 'node_modules', 'axe-core', 'axe.min.js'), 'utf8'));
  return page.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => `${v.id} : ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
}

/**
 * A placement by a finger: a first tap on the column's half shows it, a second on the same spot
 * places it; `y` the share of the column's height tapped (upper half: as written).
 */
export async function poserAuDoigt(page, colonne, y) {
  const cellule = page.locator(`#plateau [data-index="${colonne}"]`);
  const r = await cellule.boundingBox();
  const position = { x: r.width / 2, y: r.height * y };
  await cellule.tap({ position });
  await attendre(page, () => window.zerodovez.vue.apercu?.aConfirmer === true, null, 'la pièce montrée avant d\'être posée');
  await cellule.tap({ position });
}

/** "Partie" › "Abandonner", confirmed: the online game under way lost by this side. */
export async function abandonner(page) {
  await page.getByRole('menuitem', { name: 'Partie', exact: true }).click();
  await page.click('#abandonner');
  await attendre(page, () => document.getElementById('confirmer-abandon').open, null, "la confirmation de l'abandon");
  await page.click('#confirmer-abandonner');
}

/** The game as the engine last answered it, as the page draws it. */
export function lireJeu(page) {
  return page.evaluate(() => window.zerodovez.jeu);
}

/** The canvas's pixels of the hint's green frame. */
export const pixelsVerts = (page) => page.evaluate(() => {
  const toile = document.getElementById('client');
  const { data } = toile.getContext('2d').getImageData(0, 0, toile.width, toile.height);
  let n = 0;
  for (let i = 0; i < data.length; i += 4) if (data[i] < 40 && data[i + 1] > 120 && data[i + 1] < 180 && data[i + 2] < 100) ++n;
  return n;
});

/** The canvas's pixel at window point (x, y) of the window laid out as it is, as [r, g, b, a]. */
export function pixel(page, x, y) {
  return page.evaluate(([x, y]) => {
    const toile = document.getElementById('client');
    const k = toile.width / 459;
    return Array.from(toile.getContext('2d').getImageData(Math.floor(x * k), Math.floor(y * k), 1, 1).data);
  }, [x, y]);
}

/** Clicks (or taps) the canvas at window point (x, y) of the window laid out as it is, then lets the page answer. */
export async function cliquer(page, x, y, { toucher = false } = {}) {
  const r = await page.locator('#client').boundingBox();
  const k = r.width / 459;  // the window's proportions are kept
  const px = r.x + x * k, py = r.y + y * k;
  if (toucher) await page.touchscreen.tap(px, py);
  else await page.mouse.click(px, py);
  await attendreCalme(page);
}

/** Waits until the game is in `etat` (the machine's turn ends there). */
export function attendreEtat(page, etat) {
  return attendre(page, (e) => window.zerodovez.jeu.etat === e && !window.zerodovez.occupe(), etat,
    `l'état ${Object.keys(ETAT).find((k) => ETAT[k] === etat)}`);
}

/** Chooses a new game from the menus, by clicks. */
export async function nouvellePartie(page, qui) {
  await page.click('text=Fichier');
  await page.click('text=Nouvelle Partie');
  await page.click(qui === 'machine' ? '#machine-commence' : '#vous-commencez');
}

/**
 * A sound generator of numbers for monkeys, from a seed: 32-bit arithmetic with Math.imul, so
 * that no bit is lost (mulberry32).
 */
export function generateur(graine) {
  let etat = graine >>> 0;
  return (n) => {
    etat = (etat + 0x6d2b79f5) >>> 0;
    let t = etat;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (((t ^ (t >>> 14)) >>> 0) % n);
  };
}

/**
 * What the canvas shows, read from its pixels at the desktop layout: which pool slots hold a
 * piece, each board cell ('.', 'B' or 'N'), the cells whose outline is bright red (the blink),
 * and whether each counter shows its colour's chain size (compared with that counter painted
 * afresh by the page's own painter from the engine's size).
 */
export function lireToile(page) {
  return page.evaluate(async (G) => {
    const toile = document.getElementById('client');
    const k = toile.width / 459;
    const g = toile.getContext('2d');
    const px = (x, y) => Array.from(g.getImageData(Math.floor(x * k), Math.floor(y * k), 1, 1).data);
    const fond = ([r, v, b]) => r === 239 && v === 239 && b === 239;
    const rouge = ([r, v, b]) => r > 200 && v < 60 && b < 60;
    const reserve = [...Array(10).keys()].map((q) => !fond(px(G.GAUCHE + G.PAS * q + 19, G.HAUT_RESERVE + 26)));
    let cases = '';
    const contoursRouges = [];
    for (let i = 0; i < 40; ++i) {
      const x = G.GAUCHE + G.PAS * Math.floor(i / 4), y = G.BAS_PLATEAU - G.PIERRE * (i % 4);
      // Low in the cell, where a stone is, and neither the placement's preview (smaller) nor the hint's ring (larger).
      const centre = px(x + 19, y + 32);
      cases += fond(centre) ? '.' : centre[0] + centre[1] + centre[2] < 270 ? 'N' : 'B';
      if (rouge(px(x + 1.5, y + 19))) contoursRouges.push(i);
    }
    const { images, peindreCompteur } = await import('./dessin/dessin.js');
    const essai = document.createElement('canvas');
    essai.width = toile.width;
    essai.height = Math.ceil(41 * k);
    const ge = essai.getContext('2d');
    const im = images(k);
    const region = (c, x) => c.getImageData(Math.floor(x * k), Math.floor(8 * k), Math.floor(22 * k), Math.floor(24 * k)).data;
    const compteursJustes = [0, 1].map((couleur) => {
      ge.setTransform(k, 0, 0, k, 0, 0);
      ge.fillStyle = '#efefef';
      ge.fillRect(0, 0, 459, 41);
      peindreCompteur(ge, im, window.zerodovez.jeu.chaines[couleur].taille, couleur);
      const x = couleur === 0 ? 311 : 388;
      const attendu = region(ge, x), vu = region(g, x);
      return attendu.every((v, i) => v === vu[i]);
    });
    return { reserve, cases, contoursRouges, compteursJustes };
  }, G);
}

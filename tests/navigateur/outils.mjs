// Shared by the browser tests: the built site served on the loopback address, and Debian's
// Chromium driven by Playwright, every page failing its test on any console or page error.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, afterEach, before, beforeEach } from 'node:test';
import { chromium } from 'playwright-core';

const racine = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const site = process.env.ZERODOVEZ_SITE ?? join(racine, 'build-web', 'site');
export const scriptsConsole = join(racine, 'tests', 'console');

/** Serves the site (or another folder) with Python's static server on a free loopback port; { url, arreter }. */
export async function servir(dossier = site) {
  const serveur = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dossier],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  let lu = '';
  serveur.stdout.setEncoding('utf8');
  while (!/port (\d+)/.test(lu)) {
    const [morceau] = await once(serveur.stdout, 'data');
    lu += morceau;
  }
  const port = lu.match(/port (\d+)/)[1];
  return {
    url: `http://127.0.0.1:${port}/`,
    arreter: () => { serveur.kill(); },
  };
}

/** Debian's Chromium, headless; nothing is downloaded. */
export function lancerNavigateur() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

/**
 * A new page (in its own context) that records every console error and page error in
 * `erreurs`; `options` go to the context (viewport, touch, scale).
 */
export async function ouvrirPage(navigateur, url, options = {}) {
  const contexte = await navigateur.newContext(options);
  // Links that the page opens (rules, mail) are recorded instead of followed.
  await contexte.addInitScript(() => {
    window.__ouverts = [];
    window.open = (adresse, cible) => { window.__ouverts.push({ adresse, cible }); return null; };
  });
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('console', (m) => { if (m.type() === 'error') erreurs.push(m.text()); });
  page.on('pageerror', (e) => erreurs.push(String(e)));
  await page.goto(url);
  await page.waitForFunction(() => window.zerodovez !== undefined);
  return { page, contexte, erreurs };
}

/**
 * For the tests of a file (or a suite): the site (or another folder) served and one browser,
 * ready in `env.serveur` and `env.navigateur` once the tests run.
 */
export function siteEtNavigateur(dossier = site) {
  const env = {};
  before(async () => {
    env.serveur = await servir(dossier);
    env.navigateur = await lancerNavigateur();
  });
  after(async () => {
    await env.navigateur.close();
    env.serveur.arreter();
  });
  return env;
}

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

/** The game as the engine holds it, read in the page. */
export function lireJeu(page) {
  return page.evaluate(() => {
    const p = window.zerodovez.partie;
    const cases = [];
    for (let i = 0; i < 40; ++i) cases.push(p.case_(i));
    const disponibles = [];
    for (let q = 0; q < 10; ++q) disponibles.push(p.disponible(q));
    return { etat: p.etat(), cases: cases.join(''), disponibles, pieceChoisie: p.pieceChoisie(),
      pieceAPlacer: p.pieceAPlacer(), phrase: p.phrase(), reflexion: p.reflexion() };
  });
}

/** The canvas's pixel at window point (x, y), as [r, g, b, a]. */
export function pixel(page, x, y) {
  return page.evaluate(([x, y]) => {
    const toile = document.getElementById('client');
    const k = toile.width / 459;
    return Array.from(toile.getContext('2d').getImageData(Math.floor(x * k), Math.floor(y * k), 1, 1).data);
  }, [x, y]);
}

/** Clicks (or taps) the canvas at window point (x, y). */
export async function cliquer(page, x, y, { toucher = false } = {}) {
  const r = await page.locator('#client').boundingBox();
  const k = r.width / 459;  // the window's proportions are kept
  const px = r.x + x * k, py = r.y + y * k;
  if (toucher) await page.touchscreen.tap(px, py);
  else await page.mouse.click(px, py);
}

/** Waits until the game is in `etat` (the machine's turn ends there). */
export function attendreEtat(page, etat) {
  return page.waitForFunction((e) => window.zerodovez.partie.etat() === e, etat, { timeout: 20000 });
}
